/*
 * Holds the steps that check the session itself: how it launches, the offline cloud client, a
 * confirmed reset, and scenes opened directly. Each public step is a coroutine that drives the run
 * over frames and reports through Require. A default-constructed Economy serves as the yardstick
 * for a fresh shop, so reset and direct entry are compared with the whole starting state and not
 * with picked fields. VerifyLaunch has to come first, since it finds the session the others use,
 * and VerifyDirectSceneEntry destroys that session.
 */
#include "QA/Session/SessionSteps.h"

#include <fmt/core.h>

#include "Application/ShopSceneFlow.h"
#include "Base/Utf8.h"
#include "Engine/Ui/FocusSystem.h"
#include "Engine/Ui/UiCanvas.h"
#include "QA/Cloud/CloudSaveVerification.h"
#include "QA/Driver/Click.h"
#include "QA/Driver/Navigation.h"
#include "QA/Harness/ShopTables.h"
#include "QA/Harness/StateChecks.h"
#include "QA/Harness/Waits.h"
#include "QA/Session/SceneChecks.h"

namespace Quorvel::QA {
namespace {

using Runtime::ShopSceneFlow;
using Runtime::ShopSceneKind;

// The HUD keeps room and station apart, so both must match: the right station number in another
// room is not enough.
bool IsAtCounter(const UI::ShopHud& hud) {
    return hud.ActiveRoom() == ShopRoom && hud.SelectedStation() == CounterStation;
}

void CheckSetUp(RuntimeSmoke& run) {
    run.Require(run.Report().Errors.empty(), "Verification output initialized.");
    const bool headless = run.HeadlessRendering();
    run.Report().HeadlessRendering = headless;
    const LaunchInfo& launch = run.Scene().Launch();
    // Batch mode must agree with the rendering mode in both directions: a headless run outside
    // batch mode fails, and so does a windowed run inside it. A graphics device is required either
    // way, because captures need one.
    run.Require(launch.hasGraphics && launch.batch == headless,
                headless ? "Player runs headlessly with a graphics device and explicit off-screen captures."
                         : "Player runs with graphics enabled outside batch mode.");
}

void CheckStartState(RuntimeSmoke& run) {
    run.Require(run.Session() && run.App().SharedGame() && run.App().Hud(), "App, shared economy and HUD initialized.");
    const SceneOwner& scene = run.Scene();
    const ShopApp& app = run.App();
    const Core::Economy& game = run.Game();
    run.Require(app.IsVerification() && app.SaveStatus() == "Verification session",
                "Verification starts fresh with user saves and wall-clock progression disabled.");
    run.Require(app.SavePath().string().ends_with("shop-save-v7.json"),
                "The shop-opening gate uses its current versioned save file.");
    run.Require(scene.FindAll<ShopApp>().size() == 1 && scene.FindAll<UiCanvas>().size() == 1,
                "Exactly one game app and HUD canvas exist.");
    run.Require(FocusSystem::Current() && app.WorldCamera(), "UI input and the render camera exist.");
    run.Require(!app.SoundOn(), "A fresh verification launch starts muted without reading user preferences.");
    run.Require(IsAtCounter(run.Hud()), "A fresh game starts at the main shop counter.");
    // Fixed numbers instead of a comparison with a new Economy, so a change to the starting
    // balance itself is noticed here and has to be made in both places.
    run.Require(game.State().gold == 40 && game.CountUnlocked() == 1 && game.CountManagers() == 0 &&
                    game.State().totalSold == 0,
                "Fresh shop starts with 40 gold, one producer, no managers and no sales.");
    run.Require(game.Flow().bottleneck == "Retail", "The starting flow identifies retail as its capacity bottleneck.");
}

// Replaces the current session with the one that the given scene creates. The path is a view that
// is read after a suspension, so its characters must outlive the first frame wait.
Step EnterSceneDirectly(RuntimeSmoke& run, ShopSceneKind kind, std::string_view path) {
    const std::string_view name = ToString(kind);
    // A copy of the handle, because FindSession below points the run at the new session. The old
    // handle is needed later to show that its object is gone.
    const Handle<ShopApp> previous = run.Session();
    // The HUD may be absent, so it is tested before it is switched off.
    if (ShopScreen* hud = previous->Hud()) hud->Object().SetActive(false);
    previous->Object().Destroy();
    // A frame passes between destroying the old session and loading, so the load does not start in
    // the same frame as the teardown.
    co_await NextFrame();

    const SceneLoad load = run.Scene().LoadScene(path);
    // Checked once per frame in the loop below, so a load that never finishes ends with this
    // message instead of hanging the run.
    const Deadline deadline(run.Scene(), 15, fmt::format("Direct scene entry did not complete: {}", name));
    while (!load.IsDone()) {
        deadline.Check();
        co_await NextFrame();
    }
    run.FindSession();
    co_await Frame(run);

    // A destroyed object makes its handle test false, so this asks for a new session and for the
    // end of the old one together.
    run.Require(
        run.Session() && !previous && run.App().IsVerification(),
        fmt::format("Direct {} entry creates one fresh isolated session without requiring Bootstrap first.", name));
    CheckSceneComposition(run, kind);
    RequireSameState(run, Core::Economy().State(), run.State(),
                     "Direct scene entry initializes the closed starting shop without any user-save access.");
    co_await CaptureAndWait(run, fmt::format("direct-{}.png", Utf8::ToLower(name)));
}

}  // namespace

Step VerifyLaunch(RuntimeSmoke& run) {
    CheckSetUp(run);
    // The session is looked up after two frames, and one more passes before its state is read. The
    // set-up check above needs no session, so it can run before any of them.
    co_await Frame(run);
    co_await Frame(run);
    run.FindSession();
    co_await Frame(run);
    CheckStartState(run);
}

Step VerifyCloudClient(RuntimeSmoke& run) {
    // The task runs beside the frame loop. Its result is read once the wait has ended, and each
    // returned name becomes a passed line of its own in the report.
    const auto groups = CloudSaveVerification::Run();
    co_await WaitForTask(run, groups, "Offline cloud client verification exceeded its ten-second bound.");
    // A group that did not hold has failed the task, and asking for the result throws its complaint.
    for (const std::string& name : groups.Result()) run.Require(true, "Offline cloud client: " + name);
}

Step VerifyConfirmedReset(RuntimeSmoke& run) {
    co_await OpenPanel(run, "BottomOptionsButton");
    co_await Click(run, "ResetButton");
    co_await Click(run, "ConfirmActionButton");
    // Compares the full state, so anything left over from play fails, not just gold or sales. Room
    // and station are read from the HUD, hence the separate check below.
    RequireSameState(run, Core::Economy().State(), run.State(),
                     "Confirmed reset restores the complete initial economy.");
    run.Require(IsAtCounter(run.Hud()), "Reset returns to the main shop counter.");
}

Step VerifyDirectSceneEntry(RuntimeSmoke& run) {
    // The order matters for the state left behind: the second entry destroys the menu's session,
    // and the run ends in gameplay.
    co_await EnterSceneDirectly(run, ShopSceneKind::MainMenu, ShopSceneFlow::MainMenuScenePath);
    co_await EnterSceneDirectly(run, ShopSceneKind::Gameplay, ShopSceneFlow::GameplayScenePath);
}

}  // namespace Quorvel::QA
