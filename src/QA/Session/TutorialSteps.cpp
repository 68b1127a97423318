/*
 * Plays the opening tour through the real HUD buttons and checks after each stage that the economy
 * changed by exactly what the stage allows. The pattern is to take a snapshot, set the few fields
 * that may change, click, and compare the whole state. While the shop is closed that allowance is
 * the tour marker alone; finishing also opens the shop and grants one theme. The stages run in a
 * fixed order, each starting where the one before stopped: welcome, five lessons with a save and
 * reload in the third, opening, replay, and a second tour after a reset.
 */
#include "QA/Session/TutorialSteps.h"

#include <fmt/core.h>

#include <array>

#include "Application/SaveReader.h"
#include "Core/SaveJson.h"
#include "Core/TutorialProgress.h"
#include "Engine/Ui/Raycast.h"
#include "QA/Driver/Click.h"
#include "QA/Driver/Navigation.h"
#include "QA/Driver/Queries.h"
#include "QA/Harness/FixtureShop.h"
#include "QA/Harness/SessionAccess.h"
#include "QA/Harness/ShopTables.h"
#include "QA/Harness/StateChecks.h"
#include "QA/Harness/Waits.h"
#include "QA/Layout/LayerChecks.h"
#include "QA/Locations/LocationSteps.h"
#include "UI/Gameplay/ShopTutorial.h"

namespace Quorvel::QA {
namespace {

using Core::Economy;
using Core::SaveState;

/// The stations of the lessons that end with Next, from step 1 on.
constexpr std::array LessonStations{0, 6, 6, 7, 4};
// Steps 1 to 5 end with Next and have an entry in LessonStations at step - 1. Step 6 ends with its
// own button, so it has no entry and must never be used as an index there.
constexpr int FinalLesson = 6;
constexpr int TourComplete = 7;
// Must lie within 1 to 5: the lesson loop has to reach it, and it is used as an index into
// LessonStations.
constexpr int ReloadedLesson = 3;
constexpr int CozyTheme = 2;
constexpr double WaitingSeconds = 600;

SaveState AtTourStep(const SaveState& state, int step) {
    // Works on a copy, so building an expectation leaves the live state alone. Fields other than
    // the marker must then match exactly.
    SaveState copy = Snapshot(state);
    copy.tutorialStep = step;
    return copy;
}

bool AcceptsAnyAction(Economy& game) {
    // The chain stops at the first action that is accepted, so the later ones are tried just while
    // all before them are refused. A new economic action needs an entry here to be covered by the
    // closed-shop check.
    return game.TapProducer(0) || game.TapRoomProcessor(0) || game.TapCounter() || game.UpgradeProducer(0, 1) ||
           game.UpgradeRoomProcessor(0, 1) || game.UpgradeCounter(1) || game.HireManager(0) ||
           game.ActivateManager(0) || game.UnlockRecipe(1) || game.ResearchRecipe(0) || game.ClaimGoal(0) ||
           game.ClaimOrder(0) || game.Renovate() || game.SetSpecialization(0, Core::WorkshopSpecialization::Speed) ||
           game.SelectRareRecipe(0, true) || game.PreviewGemBundle(0) || game.ClaimPreviewReward() ||
           game.BuyProductionBoost() || game.UnlockTheme(1) || game.EquipTheme(1) || game.SetRoomTheme(0, 0) ||
           game.SetRoomDecor(0, 0) || game.BuyCosmeticBundle(0) || game.UnlockLocation(1) || game.TravelToLocation(1);
}

// Run at the welcome, in the third lesson and at the final lesson, so the gate is tested along the
// tour and not just at its start.
void CheckClosedShop(RuntimeSmoke& run) {
    Economy& game = run.Game();
    run.Require(!game.IsShopOpen(), "The economic gate is closed during this tutorial check.");
    // Taken before anything is tried, so the comparison at the end covers time, quotes, refused
    // actions and the refused skip together. A call that returns false but still alters a field is
    // caught there.
    const auto before = Snapshot(game.State());
    game.Tick(WaitingSeconds);
    const Core::OfflineResult away = game.AdvanceOffline(WaitingSeconds);
    run.Require(away.simulatedSeconds == 0 && away.goldEarned == 0 && away.goodsProduced == 0 &&
                    away.goodsCrafted == 0 && away.goodsSold == 0,
                "Closed shops simulate no live or offline production, sales or earnings.");
    run.Require(game.QuoteProducer(0, 1).count == 0 && game.QuoteRoomProcessor(0, 1).count == 0 &&
                    game.QuoteCounter(1).count == 0,
                "The closed shop cannot quote a purchasable upgrade before the opening tour ends.");
    run.Require(!AcceptsAnyAction(game),
                "The closed gate blocks work, spending, free hiring, rewards, preview grants and room decorating.");
    run.Require(!Core::TutorialProgress::Skip(game.State()),
                "Core tutorial state also rejects skipping a never-opened shop.");
    RequireUnchanged(run, before, "Every blocked economic action preserves the full closed-shop snapshot.");
}

void CheckFrontmostButton(RuntimeSmoke& run, const std::string& name, std::string sentence) {
    const Button& button = FindButton(run, name);
    run.Require(button.IsActiveAndEnabled() && button.IsInteractable(),
                name + " is available during guide layering verification.");
    const UiRect* hit = FrontmostHit(run.Scene(), button.Object().ScreenCenter());
    // The hit may be a child of the button, such as its label, so being inside the button counts.
    // No hit at all is a failure.
    const bool frontmost = hit && hit->IsInside(button.Object());
    // Names what covers the button, which turns a bare failure into one that can be traced.
    if (!frontmost) sentence += " Front hit: " + (hit ? hit->Name() : "none");
    run.Require(frontmost, std::move(sentence));
}

void CheckArrowIsHighlighted(RuntimeSmoke& run) {
    const UiRect* arrow = run.Hud().GetRoomNavigationTarget(2);
    // Neither pointer is certain to be set, so both are tested before use. The highlight has to
    // contain the arrow's centre; it need not match its outline.
    const UiRect* focus = run.Hud().Object().Get<UI::ShopTutorial>()->FocusRect();
    run.Require(arrow && focus && arrow->IsActiveInHierarchy() && focus->IsActiveInHierarchy() &&
                    focus->ContainsScreenPoint(arrow->ScreenCenter()),
                "The expansion tour highlights the visible next-room arrow instead of an inactive legacy tab.");
}

/// Writes the live shop to a file, and gives the economy that the game's own reader makes of it.
std::shared_ptr<Economy> ReloadPausedTour(RuntimeSmoke& run) {
    // Goes through a real file, so writing, reading and rebuilding the economy are all exercised,
    // not just a copy in memory.
    const Path file = run.WriteOutput("mid-tour-save-fixture.json", Core::ToCompactJson(run.State()));
    run.Require(std::is_invocable_r_v<SaveState, decltype(ReadSave), FileSystem&, Path>,
                "The actual save reader can restore a mid-tour fixture.");
    auto restored = std::make_shared<Economy>(ReadSave(FileSystem::Disk(), file));
    RequireSerializedState(run, run.State(), restored->State(),
                           "A mid-tour save restores its exact closed state without simulating missed time.");

    // The first comparison covers loading; this snapshot covers the time after it. The reloaded
    // shop must stay still for 600 seconds live and 600 away.
    const auto before = Snapshot(restored->State());
    restored->Tick(WaitingSeconds);
    const Core::OfflineResult away = restored->AdvanceOffline(WaitingSeconds);
    run.Require(away.simulatedSeconds == 0 && !restored->IsShopOpen(),
                "Reloading a paused tour cannot collect offline production.");
    RequireSameState(run, before, restored->State(),
                     "Time spent outside an unfinished tour leaves all progress unchanged.");
    return restored;
}

Step ResumeSavedLesson(RuntimeSmoke& run) {
    const std::shared_ptr<Economy> restored = ReloadPausedTour(run);
    // Taken from the restored model, which is the one on screen from here on. The live state is
    // compared with it after the trip to the menu and back.
    const auto before = Snapshot(restored->State());
    run.Require(run.App().IsVerification(),
                "Replacing the restored model is restricted to the isolated verification session.");
    // The model is swapped before the refresh, so the HUD is redrawn from the restored economy and
    // not from the old one.
    SessionAccess::SetGame(run.App(), restored);
    co_await RefreshAndWait(run);
    run.Require(run.State().tutorialStep == ReloadedLesson && HasActiveButton(run, "NextTutorialButton"),
                "The real HUD resumes the restored tour at its saved step.");

    co_await Click(run, "MainMenuButton");
    CheckMainMenuGates(run);
    co_await Click(run, "MainMenuPlayButton");
    // Lesson 3 uses entry 2 of the table, so station 6 must be selected again. The marker alone
    // would not show that the matching room came back.
    run.Require(run.Hud().SelectedStation() == LessonStations[ReloadedLesson - 1] &&
                    run.State().tutorialStep == ReloadedLesson && HasActiveButton(run, "NextTutorialButton"),
                "Resuming a mid-tour shop from the menu restores its saved lesson and matching room.");
    RequireUnchanged(run, before, "Returning to the menu during the opening tour cannot change or open the business.");
}

Step LeaveWelcome(RuntimeSmoke& run) {
    run.Require(run.State().tutorialStep == 0 && !run.Game().IsShopOpen(),
                "A new shop is closed until its opening tour is finished.");
    run.Require(!HasActiveButton(run, "SkipTutorialButton"),
                "The fresh welcome offers no shortcut around opening the shop.");
    // Runs before the tour is started, while the marker is still 0, and leaves the state as it
    // found it.
    CheckClosedShop(run);
    co_await CaptureAndWait(run, "tutorial.png");
    co_await Click(run, "StartTutorialButton");
}

// Checks one lesson and moves on by one. The step must be 1 to 5, and the marker must already
// equal it on entry.
Step TakeLesson(RuntimeSmoke& run, int step) {
    run.Require(run.State().tutorialStep == step && !run.Game().IsShopOpen() &&
                    run.Hud().SelectedStation() == LessonStations[step - 1],
                fmt::format("Tour step {} explains its station without opening the business.", step));
    run.Require(!HasActiveButton(run, "SkipTutorialButton"),
                fmt::format("A fresh tour cannot be skipped at step {}.", step));
    CheckFrontmostButton(run, "NextTutorialButton", "The tour's Next control remains reachable above the paused shop.");
    // The side trips happen before Next is pressed, and each has to return to the same lesson with
    // its Next button active.
    if (step == ReloadedLesson) {
        CheckClosedShop(run);
        co_await VerifyMapOverTour(run);
        co_await ResumeSavedLesson(run);
    } else if (step == 4) {
        co_await CaptureAndWait(run, "tutorial-upgrade.png");
    } else if (step == 5) {
        CheckArrowIsHighlighted(run);
    }
    // Built after the side trips, because the third lesson replaces the economy. In lesson 2, for
    // example, the expected marker is 3 and the rest is unchanged.
    const auto expected = AtTourStep(run.State(), step + 1);
    co_await Click(run, "NextTutorialButton");
    RequireUnchanged(run, expected, fmt::format("Next advances only the tutorial marker at step {}.", step));
}

Step OpenTheShop(RuntimeSmoke& run) {
    run.Require(run.State().tutorialStep == FinalLesson && !run.Game().IsShopOpen() &&
                    !HasActiveButton(run, "NextTutorialButton") && !HasActiveButton(run, "SkipTutorialButton"),
                "The final tour lesson waits for the explicit Open My Shop action.");
    CheckFrontmostButton(run, "FinishTutorialButton", "Open My Shop is the frontmost final tour action.");
    CheckClosedShop(run);

    // Lists all that finishing may change: the marker goes from 6 to 7, the shop opens and theme 2
    // becomes owned. Any gold, goods or hires given along with it would fail the comparison.
    auto opened = AtTourStep(run.State(), TourComplete);
    opened.shopOpened = true;
    opened.ownedThemes[CozyTheme] = true;
    co_await Click(run, "FinishTutorialButton");
    // Finishing moves the view, so the room and station are read after the transition has ended.
    co_await WaitForRoomTransition(run);
    RequireUnchanged(
        run, opened,
        "Finishing the tour opens the shop and earns Cozy, without giving goods, money, hires or upgrades.");
    const UI::ShopHud& hud = run.Hud();
    run.Require(run.Game().IsShopOpen() && hud.ActiveRoom() == ShopRoom && hud.SelectedStation() == CounterStation &&
                    !hud.IsPopupOpen(),
                "The opened shop starts at its counter with the complete floor available.");
}

Step ReplayInOpenShop(RuntimeSmoke& run) {
    // Kept for the whole replay: it is the base for the expected markers 0 and 1, and its sales
    // count is the mark that later sales must pass.
    const auto before = Snapshot(run.State());
    co_await OpenPanel(run, "HelpButton");
    co_await Click(run, "ReplayTutorialButton");
    RequireUnchanged(run, AtTourStep(before, 0),
                     "Replaying instructions preserves the already-open business and every economic field.");
    run.Require(run.Game().IsShopOpen() && HasActiveButton(run, "SkipTutorialButton"),
                "Established shops may skip a replay without closing production.");
    co_await Click(run, "StartTutorialButton");
    RequireUnchanged(run, AtTourStep(before, 1),
                     "An opened shop replays the same explanatory tour without resetting progression.");
    co_await VerifyMapOverTour(run);

    constexpr double SellingSeconds = 15;
    // The twin starts from the same state and is ticked by the same 15 seconds, so it predicts the
    // live shop in full. Copying it after the map check keeps both starting points equal.
    Economy twin(Snapshot(run.State()));
    twin.Tick(SellingSeconds);
    run.Game().Tick(SellingSeconds);
    // Without this, a tick that did nothing would pass the comparison below, since both economies
    // would stand still together.
    run.Require(run.State().totalSold > before.totalSold && run.Game().IsShopOpen(),
                "An established shop continues actual sales while replaying the tour.");
    co_await Click(run, "SkipTutorialButton");
    // Skipping may set the marker from 1 to 7 and nothing else, so the twin's sales and earnings
    // must all still be there.
    RequireUnchanged(run, AtTourStep(twin.State(), TourComplete),
                     "Skipping a replay preserves all sales and restores the completed tour marker.");
}

Step ResetAndTourAgain(RuntimeSmoke& run) {
    // Called on the app directly; the confirmed reset through the options panel is a step of its
    // own.
    run.App().ResetShop();
    co_await Frame(run);
    run.Require(!run.Game().IsShopOpen() && run.State().tutorialStep == 0,
                "Reset closes the new shop until its fresh opening tour finishes.");
    co_await Click(run, "StartTutorialButton");
    // Five presses of Next lead from step 1 to step 6, where the finish button takes over.
    for (int step = 1; step < FinalLesson; ++step) co_await Click(run, "NextTutorialButton");
    co_await Click(run, "FinishTutorialButton");
    co_await WaitForRoomTransition(run);
    // The result is compared with a newly built open economy, so nothing from the replay or its
    // sales may survive the reset.
    RequireUnchanged(run, NewOpenEconomy().State(),
                     "Completing the fresh tour leaves the exact starting economy ready for real production.");
}

}  // namespace

// Expects a fresh, closed shop at step 0. The stages share the live session and cannot be
// reordered: replay needs an open shop, and the final reset clears what the replay sold.
Step VerifyTutorial(RuntimeSmoke& run) {
    co_await LeaveWelcome(run);
    for (int step = 1; step < FinalLesson; ++step) co_await TakeLesson(run, step);
    co_await OpenTheShop(run);
    co_await ReplayInOpenShop(run);
    co_await ResetAndTourAgain(run);
}

}  // namespace Quorvel::QA
