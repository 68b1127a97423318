/*
 * Walks between the title menu and the shop by pressing real buttons, and compares the saved state
 * with a snapshot after the visits. VerifyMainMenu handles a fresh launch and ends on the shop's
 * welcome, while VerifyMainMenuResume starts and ends in an established shop. The resume check
 * takes one snapshot and hands it to three helpers, so a change made by an early visit also shows
 * up in the later comparisons. Their order matters, since the first two end on the menu and the
 * tour replay leaves it.
 */
#include "QA/Menus/MenuSteps.h"

#include "QA/Customization/CharacterSteps.h"
#include "QA/Driver/Click.h"
#include "QA/Driver/Queries.h"
#include "QA/Harness/StateChecks.h"
#include "QA/Harness/Waits.h"
#include "QA/Layout/ControlChecks.h"
#include "QA/Layout/LayerChecks.h"
#include "QA/Locations/LocationSteps.h"
#include "QA/Menus/SettingsSteps.h"
#include "QA/Suites/ShortcutSuite.h"

namespace Quorvel::QA {
namespace {

using Core::SaveState;

// Starts and ends on the title menu. Reset is pressed only as far as its confirmation, which is
// cancelled, so settings must be closed as a second step.
Step CancelResetFromMenu(RuntimeSmoke& run, const SaveState& before) {
    co_await Click(run, "MainMenuSettingsButton");
    co_await Click(run, "ResetButton");
    co_await Click(run, "CancelActionButton");
    co_await Click(run, "CloseSettingsButton");
    run.Require(run.Hud().IsMainMenuOpen() && !run.Hud().IsPopupOpen(),
                "Canceling reset of an established shop returns to its main menu.");
    RequireUnchanged(
        run, before,
        "Canceling reset from the menu preserves all established upgrades, orders, lots and manager ownership.");
}

Step VisitCrewFromMenu(RuntimeSmoke& run, const SaveState& before) {
    co_await Click(run, "MainMenuManagersButton");
    // Both flags must be true together: the roster lies over the menu and does not replace it.
    run.Require(run.Hud().IsMainMenuOpen() && run.Hud().IsPopupOpen(),
                "The main-menu crew shortcut opens its roster above the existing menu.");
    CheckMenuPopupScope(run);
    RequireUnchanged(run, before, "Opening the crew from the menu preserves every save field.");
    co_await ClosePopup(run);
    run.Require(run.Hud().IsMainMenuOpen(), "Closing the menu's crew roster returns to the same main menu.");
}

Step ReplayTourFromMenu(RuntimeSmoke& run, const SaveState& before) {
    co_await Click(run, "MainMenuHelpButton");
    CheckMenuPopupScope(run);
    co_await Click(run, "ReplayTutorialButton");
    // Replay must set tutorialStep to 0 and still leave the shop open, unlike a new player's
    // start, where the shop is closed.
    run.Require(!run.Hud().IsMainMenuOpen() && !run.Hud().IsPopupOpen() && run.State().tutorialStep == 0 &&
                    run.Game().IsShopOpen(),
                "Choosing Replay explicitly leaves the menu and enters the established shop's tutorial.");
    // The comparison waits until the tour is skipped, because during the replay tutorialStep
    // stands at 0 whatever the snapshot holds.
    co_await Click(run, "SkipTutorialButton");
    RequireUnchanged(run, before, "Returning from the menu to replay instructions preserves all established progress.");
}

}  // namespace

Step VerifyRepeatedSceneNavigation(RuntimeSmoke& run) {
    const auto before = Snapshot(run.State());
    // Each trip starts on the title menu and comes back to it. The second trip begins from the
    // state the first one left, so it covers re-entry as well as entry.
    for (int trip = 0; trip < 2; ++trip) {
        co_await Click(run, "MainMenuPlayButton");
        run.Require(!run.Game().IsShopOpen() && HasActiveButton(run, "TutorialMenuButton"),
                    "A repeated menu entry resumes the unopened shop's welcome.");
        co_await Click(run, "TutorialMenuButton");
        RequireUnchanged(run, before,
                         "Repeated authored-scene navigation does not reload, advance or reset any shop field.");
    }
}

Step VerifyMainMenu(RuntimeSmoke& run) {
    run.Require(IsMenuVisible(run), "A fresh launch presents the main menu before entering the shop.");
    CheckMainMenuGates(run);
    co_await CaptureAndWait(run, "mainmenu.png");
    co_await VerifyVuruvovMenuShortcuts(run);
    co_await VerifyMenuSettings(run);
    co_await VerifyFreshWorldMap(run);
    co_await VerifyMasterCustomization(run, Runtime::ShopSceneKind::MainMenu);

    // Taken after the visits above, so the comparison below covers the press on Play alone.
    const auto before = Snapshot(run.State());
    co_await Click(run, "MainMenuPlayButton");
    run.Require(!run.Hud().IsMainMenuOpen() && run.State().tutorialStep == 0,
                "Play enters the shop and presents the existing new-player tutorial.");
    GlassCheckNavigationHidden(run, "the unopened welcome screen");
    RequireUnchanged(run, before, "Entering the shop from the main menu preserves every starting state field.");
}

Step VerifyMainMenuResume(RuntimeSmoke& run) {
    // The shop's menu button is pressed next, so a popup left by an earlier step has to go first.
    co_await ClosePopup(run);
    const auto before = Snapshot(run.State());
    co_await Click(run, "MainMenuButton");
    run.Require(run.Hud().IsMainMenuOpen(), "The shop's menu button returns to the main menu.");
    CheckMainMenuGates(run);
    co_await CaptureAndWait(run, "mainmenu-resume.png");

    co_await CancelResetFromMenu(run, before);
    co_await VisitCrewFromMenu(run, before);
    co_await ReplayTourFromMenu(run, before);

    // The replay ended in the shop, so the menu must be opened again before Play can be tested as
    // a resume.
    co_await Click(run, "MainMenuButton");
    co_await Click(run, "MainMenuPlayButton");
    // Nothing in this step mutes the sound, so it has to be off already when the step begins.
    run.Require(!run.Hud().IsMainMenuOpen() && !run.App().SoundOn(),
                "Resume returns to the shop and keeps the muted setting.");
    RequireUnchanged(run, before,
                     "Returning to the menu and resuming preserves all progress, manager ownership, lots and timers.");
}

}  // namespace Quorvel::QA
