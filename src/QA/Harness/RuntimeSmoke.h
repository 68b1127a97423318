#pragma once

#include <chrono>
#include <exception>
#include <optional>
#include <string>
#include <string_view>

#include "Application/ShopApp.h"
#include "Base/FileSystem.h"
#include "Base/Log.h"
#include "Core/Economy.h"
#include "Engine/Scene/SceneOwner.h"
#include "Engine/Scene/Step.h"
#include "QA/Harness/SmokeReport.h"
#include "UI/ShopHud.h"

namespace Quorvel::QA {

/// The verification run: it plays one tour, keeps the sentence of every passed check, and quits with a report.
/// Steps are coroutines that take the run as their first argument; the first failed check ends them all.
class RuntimeSmoke final : public Component {
public:
    using Tour = Step (*)(RuntimeSmoke&);

    static constexpr std::string_view HeadlessFlag = "--shop-smoke-headless";
    static constexpr std::string_view OutputFlag = "--smoke-output";

    explicit RuntimeSmoke(Tour tour) : tour_(tour) {}

    // The session under verification. These throw when there is none; read them anew after every wait.
    ShopApp& App() const { return *app_; }
    UI::ShopHud& Hud() const;
    Core::Economy& Game() const { return App().Game(); }
    Core::SaveState& State() const { return Game().State(); }

    /// The session, or an empty handle.
    const Handle<ShopApp>& Session() const { return app_; }
    /// Takes the scene's first session as the one under verification.
    void FindSession() { app_ = Scene().Find<ShopApp>(); }
    /// There is a session, with its HUD and its camera.
    bool HasScreen() const { return app_ && app_->Hud() && app_->WorldCamera(); }

    bool HeadlessRendering() const { return Scene().Launch().HasArgument(HeadlessFlag); }

    /// Records `sentence`, a fact, as passed; or ends the run with it.
    void Require(bool condition, std::string sentence);
    /// Saves the refreshed screen as a PNG in the output folder, and requires it to show something.
    void Capture(const std::string& fileName);
    /// Saves any picture as a PNG in the output folder, and lists it among the screenshots.
    void SavePicture(const Texture& picture, const std::string& fileName);

    const Path& OutputDirectory() const { return outputDirectory_; }
    /// Writes a file of the output folder, and gives its path.
    Path WriteOutput(const Path& fileName, std::string_view bytes) const;
    SmokeReport& Report() { return report_; }

    /// The home shop as the locations step found it, for the migration checks.
    std::optional<Core::SaveState> preRegionState;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnQuit() override;

    void PrepareOutputDirectory();
    void OnLog(const LogEntry& entry);
    void AssertVisibleFrame(const Texture& frame, const std::string& fileName);
    void RecordFailure(const std::exception_ptr& failure);
    void Finish();

    Tour tour_;
    Handle<ShopApp> app_;
    SmokeReport report_;
    Path outputDirectory_;
    std::chrono::steady_clock::time_point startedAt_;  // Not the engine's clock, which a headless run steps.
    Subscription log_;
    bool finished_ = false;
};

}  // namespace Quorvel::QA
