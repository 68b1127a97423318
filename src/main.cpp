#include <fmt/core.h>

#include <cstdlib>
#include <future>
#include <optional>

#include "Application/FolderLock.h"
#include "Application/ShopApp.h"
#include "Application/ShopSceneFlow.h"
#include "Engine/Platform/Device.h"
#include "Engine/Platform/ScenePrefetch.h"
#include "Engine/Scene/Engine.h"
#include "QA/Harness/RuntimeSmoke.h"
#include "QA/Verification.h"
#include "UI/GameTypes.h"
#include "UI/MainMenu/HalvernSplashView.h"

namespace Quorvel {
namespace {

using QA::RuntimeSmoke;

Platform::ProgramInfo DescribeProgram() {
    return {
        .title = "Quorvel",
        .command = "quorvel",
        .version = QUORVEL_VERSION,
        .gameArguments = {{ShopApp::VerificationFlag, "", "Play through the game's own checks, then quit"},
                          {RuntimeSmoke::HeadlessFlag, "", "With --batch: run those checks without waiting for frames"},
                          {RuntimeSmoke::OutputFlag, "DIR", "The absolute folder for their report and screenshots"}}};
}

/// The verification run times animations, and must come to the same result on a slow machine.
Platform::Pace ChoosePace(const LaunchInfo& launch) {
    if (!launch.HasArgument(ShopApp::VerificationFlag)) return Platform::Pace::RealTime;
    return launch.HasArgument(RuntimeSmoke::HeadlessFlag) ? Platform::Pace::Stepped : Platform::Pace::Patient;
}

int Play(const std::vector<std::string>& arguments) {
    const Platform::ProgramInfo program = DescribeProgram();
    const auto options = Platform::ReadCommandLine(program, arguments);
    if (!options) return EXIT_SUCCESS;
    const bool verifying = options->launch.HasArgument(ShopApp::VerificationFlag);

    std::optional<FolderLock> lock;  // A verification run leaves the player's folder alone.
    if (!verifying && lock.emplace(options->launch.dataFolder).IsHeldElsewhere()) {
        fmt::print(stderr, "Quorvel is already running with this shop, so this copy will close.\n");
        return EXIT_FAILURE;
    }

    // A returning player's shop is read, and its time away credited, while the window opens; the session saves it.
    std::future<LiveShop::Opened> opened;
    if (!verifying) {
        SaveStore store(FileSystem::Disk(), options->launch.dataFolder);
        opened = std::async(std::launch::async, LiveShop::Open, std::move(store), SystemUtcNow());
    }

    // The title menu comes after the first scene; it is read meanwhile, as the window opens.
    std::optional<Platform::ScenePrefetch> title;
    if (!options->launch.batch)
        title.emplace(options->launch.assetsFolder, std::string(Runtime::ShopSceneFlow::MainMenuScenePath));

    // The device paints its window at once, so the player has it while a long absence is credited.
    Platform::Device device(program, *options, ChoosePace(options->launch));
    UI::RegisterGameTypes();
    Engine engine(device.MakeHost());
    if (title) title->HandTo(engine);
    ShopApp::BeginPlaySession();
    if (opened.valid()) ShopApp::OfferOpenedShop(std::move(opened));
    if (lock) ShopApp::TellAtStart(lock->Warning());
    UI::HalvernSplashView::ResetLaunch();
    engine.OpenScene(Runtime::ShopSceneFlow::BootstrapScenePath);
    QA::AttachWhenRequested(engine);

    // A verification run that was cut short has not passed.
    return device.Run(engine).value_or(verifying ? EXIT_FAILURE : EXIT_SUCCESS);
}

}  // namespace
}  // namespace Quorvel

int main(int argc, char** argv) try {
    return Quorvel::Play({argv + 1, argv + argc});
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return EXIT_FAILURE;
}
