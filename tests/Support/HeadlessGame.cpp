/*
 * Builds an engine on real assets with an offscreen display, and drives it by stepped frames and
 * simulated taps.
 */
#include "Support/HeadlessGame.h"

#include "Base/Errors.h"
#include "Engine/Ui/UiRect.h"

namespace Quorvel::Testing {
namespace {

constexpr UtcTicks StartOf2025 = UnixEpochTicks + 1'735'689'600 * TicksPerSecond;

LaunchInfo ToLaunch(const HeadlessSetup& setup, const Path& scratch) {
    // Without a data folder in the setup, saves go under the game's own scratch folder, apart from
    // other instances.
    return {.arguments = setup.arguments,
            .dataFolder = setup.dataFolder.empty() ? scratch / "data" : setup.dataFolder,
            .assetsFolder = setup.assetsFolder,
            .version = "0.0.0",
            .platform = "Test",
            .batch = true};
}

}  // namespace

HeadlessGame::HeadlessGame(const HeadlessSetup& setup)
    : clock(StartOf2025),
      assets(setup.assetsFolder),
      display(setup.screen),
      engine({clock, assets, display, nullptr, ToLaunch(setup, scratch.Get())}) {}

void HeadlessGame::RunSeconds(double seconds) {
    // Time passes in whole frames, so seconds is rounded to the nearest count.
    RunFrames(engine, RoundToInt(seconds / SteppedClock::FrameSeconds));
}

void HeadlessGame::Tap(std::string_view name) {
    const UiRect* target = engine.Find<UiRect>(name);
    if (!target) throw ArgumentException("Nothing active is named \"" + std::string(name) + "\".");
    ClickAt(engine, target->ScreenCenter());
}

}  // namespace Quorvel::Testing
