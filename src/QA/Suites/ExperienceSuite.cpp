/*
 * Checks the offline receipt, next goal, upgrade effects, product icons and enlarged touch areas
 * on temporary shops. A closed shop is tried first, then an open one that the remaining steps
 * share and gradually change. The receipt is the longest path: it is produced, compared with a
 * separate simulation, saved and restored, blocked from dismissal, and finally collected. Earnings
 * are credited when the time is advanced, so collecting may clear the receipt but never add gold.
 * The shop in use beforehand must be back in place when the checks end.
 */
#include "QA/Suites/ExperienceSuite.h"

#include <fmt/core.h>

#include <algorithm>

#include "Engine/Ui/FocusSystem.h"
#include "Engine/Ui/Image.h"
#include "QA/Driver/Click.h"
#include "QA/Driver/Navigation.h"
#include "QA/Driver/Queries.h"
#include "QA/Harness/FixtureShop.h"
#include "QA/Harness/ShopTables.h"
#include "QA/Harness/StateChecks.h"
#include "QA/Harness/Waits.h"
#include "QA/Layout/LayoutChecks.h"
#include "QA/Layout/MobileMetrics.h"
#include "QA/Saves/FixtureFile.h"
#include "UI/Layout/ShopTouchTarget.h"
#include "UI/Overlays/ShopExperienceHud.h"
#include "UI/Overlays/ShopFeedbackOverlay.h"

namespace Quorvel::QA {
namespace {

// Can be null when the component is missing; VerifyNextGoal tests it before the later steps
// dereference it.
Handle<UI::ShopExperienceHud> Experience(const RuntimeSmoke& run) {
    return run.Hud().Object().Get<UI::ShopExperienceHud>();
}

// VerifyCollect tests this handle for null, and VerifyUpgradeFeedback then relies on it, so their
// order matters.
Handle<UI::ShopFeedbackOverlay> Feedback(const RuntimeSmoke& run) {
    return run.Hud().Object().Find<UI::ShopFeedbackOverlay>();
}

// Both halves are needed: no receipt is returned, and the snapshot shows that the time away was
// not quietly simulated either.
void CheckClosedShopGetsNoReceipt(RuntimeSmoke& run) {
    const auto before = Snapshot(run.State());
    run.Require(!run.App().AdvanceOfflineForVerification(3600), "A closed tutorial cannot create an offline receipt.");
    RequireUnchanged(run, before, "Offline welcome never advances a closed shop.");
}

// Expects station 1 as the goal, which holds for the newly opened shop and may not after upgrades,
// so this runs before the steps that change it.
Step VerifyNextGoal(RuntimeSmoke& run) {
    run.Require(Experience(run), "The gameplay screen binds its authored experience controls.");
    const auto before = Snapshot(run.State());
    co_await Click(run, "NextGoalButton");
    run.Require(run.Hud().IsStationPopupOpen() && run.Hud().SelectedStation() == 1,
                "Next goal opens the next product's real unlock requirements.");
    RequireUnchanged(run, before, "Opening a next goal never buys an upgrade or unlock.");
    co_await ClosePopup(run);
}

// Finds an arrow that works now, so that its later disappearance can be blamed on the receipt and
// not on a room with no neighbour.
Handle<UiRect> RequireUsableRoomArrow(RuntimeSmoke& run) {
    const std::vector<int> order = V017AvailableRoomOrder(run);
    const int place = PlaceInRoomOrder(run, run.Hud().ActiveRoom());
    run.Require(place >= 0, "The offline blocking fixture begins in a navigable room.");
    // Prefers the next room and falls back to the previous one at the end. With four rooms, place
    // 0 gives 1 and place 3 gives 2. A list of one room has no neighbour, and at() throws for the
    // index of -1.
    const int adjacent = order.at(place + 1 < std::ssize(order) ? place + 1 : place - 1);
    UiRect* arrow = run.Hud().GetRoomNavigationTarget(adjacent);
    run.Require(TakesInput(arrow),
                "Offline blocking targets the actual usable arrow to an adjacent room before the receipt opens.");
    return arrow;
}

// Loading must not act as a second payout, so the whole state is compared after a save and
// restore, and then the sales on the receipt itself.
void CheckReceiptSurvivesSaving(RuntimeSmoke& run, const Core::OfflineSummary& summary) {
    const Core::Economy restored = Reloaded(run.State());
    RequireSerializedState(run, run.State(), restored.State(),
                           "Save serialization keeps the pending receipt without crediting it again.");
    const auto pending = restored.PendingOfflineSummary();
    run.Require(pending && pending->GoodsSold() == summary.GoodsSold(),
                "A restored pending receipt keeps its actual offline sales for the welcome screen.");
}

// Keyboard and pointer are checked separately, since an overlay that covers the shop can still let
// focus move to a button behind it.
void CheckReceiptOwnsInput(RuntimeSmoke& run, const UiRect& roomArrow) {
    const Button& collect = FindButton(run, "CollectOfflineButton");
    run.Require(FocusSystem::Current()->Selected() == &collect.Object(),
                "Offline welcome gives keyboard focus to its only Collect action.");
    for (const Button* button : run.Hud().Root()->FindAll<Button>()) {
        // Compares addresses, so only this very Collect button is exempt, not another that shares
        // its name.
        if (button == &collect) continue;
        run.Require(button->GetNavigation() == Navigation::None,
                    fmt::format("Offline welcome excludes {} from keyboard navigation.", button->Name()));
    }
    run.Require(!roomArrow.IsActiveInHierarchy(),
                "The offline receipt hides its previously usable directional room control.");
    const Handle<UiRect> overlay = Experience(run)->offlineOverlay;
    // The arrow's centre is a spot known to have taken input before, so the overlay being
    // frontmost there shows that it really covers a live control.
    run.Require(IsFrontmostAt(*overlay, roomArrow.ScreenCenter()),
                "Offline welcome blocks pointer input to the shop beneath it.");
    GlassCheckModalEdges(run, overlay, "The offline receipt");
}

// The arrow is found before time advances, because the receipt hides it. The live result is then
// compared with a second economy built from the same snapshot and advanced by the same 600.
Step VerifyReceipt(RuntimeSmoke& run) {
    const Handle<UiRect> roomArrow = RequireUsableRoomArrow(run);
    Core::Economy expected(Snapshot(run.State()));
    expected.AdvanceOffline(600);
    const auto summary = run.App().AdvanceOfflineForVerification(600);
    co_await RefreshAndWait(run);

    run.Require(summary && summary->GoldEarned() > 0 && run.Hud().IsOfflineSummaryOpen(),
                "Real offline simulation presents the saved earnings summary.");
    // The receipt is copied across so that the comparison judges production and earnings alone;
    // its own content is checked separately.
    expected.State().offlineSummary = run.State().offlineSummary;
    RequireUnchanged(run, expected.State(),
                     "Offline receipt records the same production and earnings as the original simulator.");
    CheckReceiptSurvivesSaving(run, summary.value());
    CheckReceiptOwnsInput(run, *roomArrow);
}

// Starts with the receipt still open from VerifyReceipt. The snapshot holds both the receipt and
// the gold already credited, and serves first as the unchanged state and then, without the
// receipt, as the collected one.
Step VerifyCollect(RuntimeSmoke& run) {
    auto pending = Snapshot(run.State());
    run.Hud().HandleBack();
    run.Hud().ToggleSettings();
    run.Require(run.Hud().IsOfflineSummaryOpen(),
                "Escape and settings cannot dismiss unacknowledged offline earnings.");
    run.Capture("offline-welcome.png");

    // The click is made with a failing save. Nothing may be half applied: if the receipt were
    // cleared in memory only, the comparison below would catch it.
    co_await Click(run, "CollectOfflineButton", SaveOutcome::Fails);
    run.Require(run.Hud().IsOfflineSummaryOpen() && run.App().PendingOfflineSummary(),
                "Failed acknowledgement keeps the offline summary available to retry.");
    RequireUnchanged(run, pending, "Failed Collect preserves the exact wallet, receipt and all production state.");

    co_await Click(run, "CollectOfflineButton");
    pending.offlineSummary.reset();
    RequireUnchanged(run, pending, "Collect clears only the receipt; earnings are never added a second time.");
    // Acknowledging again must return false, as there is no receipt left to clear.
    run.Require(!run.App().AcknowledgeOfflineSummary() && !run.Hud().IsOfflineSummaryOpen(),
                "Repeated Collect cannot credit or reopen an acknowledged receipt.");
    run.Require(Feedback(run) && Feedback(run)->IsPlaying(), "Offline Collect starts the authored reward coin effect.");
    run.Capture("offline-collected.png");
}

// Needs the earlier receipt to be collected, so that the one seen on the main menu is the new one
// made here.
Step VerifyReceiptAcrossScenes(RuntimeSmoke& run) {
    run.App().AdvanceOfflineForVerification(120);
    co_await RefreshAndWait(run);
    run.App().ShowMainMenu();
    co_await Frame(run);
    co_await Frame(run);
    run.Require(run.Hud().IsMainMenuOpen() && run.Hud().IsOfflineSummaryOpen(),
                "Pending offline earnings survive the view changing to the main menu.");
    run.Capture("mainmenu-offline-welcome.png");

    // Collected on the main menu before Play is pressed, so a receipt that came back with the shop
    // view would be noticed.
    co_await Click(run, "CollectOfflineButton");
    co_await Click(run, "MainMenuPlayButton");
    run.Require(!run.Hud().IsMainMenuOpen() && !run.App().PendingOfflineSummary(),
                "Acknowledgement remains cleared when returning to the shop.");
}

Step VerifyUpgradeFeedback(RuntimeSmoke& run) {
    // Gives the shop enough gold for the upgrade by writing the state directly; no later step in
    // this suite compares against the earlier balance.
    run.State().gold = 10'000;
    co_await OpenStation(run, 0);
    const Handle<UI::ShopFeedbackOverlay> feedback = Feedback(run);
    // Stops any coin effect left from collecting offline earnings, which could otherwise make
    // IsPlaying true without the upgrade having started anything.
    feedback->Clear();
    const double rate = run.Game().ProducerRate(0);
    co_await Click(run, "UpgradeButton");
    run.Require(run.Game().ProducerRate(0) > rate && feedback->IsPlaying() &&
                    Includes(*feedback->caption, "Production increased"),
                "A successful upgrade emits actual-rate feedback through the bound overlay.");
    // The limit is the number of coin and sparkle objects in the overlay, so the check follows the
    // pools if their size changes.
    run.Require(feedback->ActiveParticleCount() <= std::ssize(feedback->coins) + std::ssize(feedback->sparkles),
                "Feedback stays inside its bounded authored pools.");
    // The effect is drawn over the shop, so one graphic that accepts raycasts could swallow taps
    // meant for the buttons below.
    for (const Graphic* graphic : feedback->Object().FindAll<Graphic>()) {
        run.Require(!graphic->IsRaycastTarget(),
                    fmt::format("Feedback graphic {} never receives input.", graphic->Name()));
    }
    run.Capture("upgrade-feedback.png");

    co_await ClosePopup(run);
    // The effects have to finish within this wait; if they are made longer, it must grow with
    // them.
    co_await WaitForAnimation(run, 1.15);
    run.Require(!feedback->IsPlaying() && feedback->ActiveParticleCount() == 0,
                "Short upgrade and reward effects expire without leaving UI objects visible.");
}

Step VerifyProductIcons(RuntimeSmoke& run) {
    const Handle<UI::ShopExperienceHud> rows = Experience(run);
    co_await OpenPanel(run, "OrdersButton");
    run.Require(rows->orderIcons[0]->GetSprite() != nullptr, "Order cards show an actual item icon.");
    run.Capture("compact-orders.png");

    co_await Click(run, "OrderRecipeBookButton");
    // Progress is measured by width: a fill may reach its track but not pass it. The 0.01 allows
    // for float rounding, so a track 120 wide accepts a fill up to 120.01.
    for (int row = 0; row < UI::ShopExperienceHud::RowCount; ++row) {
        run.Require(rows->recipeIcons[row]->GetSprite() &&
                        rows->recipeProgressFills[row]->Size().x <= rows->recipeProgressTracks[row]->Size().x + 0.01f,
                    fmt::format("Recipe {} has an item icon and a bounded discovery progress bar.", row));
    }
    run.Capture("compact-recipes.png");
    co_await ClosePopup(run);
}

Step VerifyEnlargedArrow(RuntimeSmoke& run) {
    co_await OpenPanel(run, "BottomManagersButton");
    co_await Frame(run);
    const Handle<Button> arrow = FindButton(run, "ManagerNextButton");
    const Handle<Graphic> graphic = arrow->TargetGraphic();
    run.Require(arrow->Object().Get<UI::ShopTouchTarget>() && graphic->RaycastPadding().bottom <= 0,
                "Compact controls have expandable input bounds independent of their artwork.");
    // Artwork close to 48 high needs no enlarged area, so the edge tap is tried only on smaller
    // arrows.
    if (const Rect artwork = GlassScreenRect(arrow->Object()); artwork.height < 47.5f) {
        // The point lies just outside the top edge, at a quarter of the missing height but at most
        // 2. Artwork 40 high is probed 2 above its edge, and artwork 44 high 1 above.
        const Vec2 justAbove(artwork.Center().x, artwork.YMax() + std::min((48 - artwork.height) * 0.25f, 2.0f));
        run.Require(IsFrontmostAt(arrow->Object(), justAbove),
                    "An edge tap outside the small arrow artwork reaches its enlarged hit target.");
    }
    co_await ClosePopup(run);
}

}  // namespace

// Runs the steps in a fixed order on one open shop, since each leaves its panels closed and its
// changes in place for the next.
Step VerifyExperiencePolish(RuntimeSmoke& run) {
    run.Require(run.App().IsVerification(), "Experience checks use the isolated verification session.");
    VerifyMobileLayoutMetrics(run);
    // Kept from before the fixture replaces the shop, so that the final check has something to
    // compare with.
    const auto original = run.App().SharedGame();
    {
        // Lives only inside this block, so the fixture has ended before the last check asks for
        // the original shop.
        const FixtureShop shop(run);
        shop.Use(Core::Economy());
        CheckClosedShopGetsNoReceipt(run);

        shop.Use(NewOpenEconomy());
        // Starts from the counter so that station 1 being selected later can only come from the
        // next-goal button.
        run.Hud().SelectStation(CounterStation);
        co_await RefreshAndWait(run);
        co_await VerifyNextGoal(run);
        co_await VerifyReceipt(run);
        co_await VerifyCollect(run);
        co_await VerifyReceiptAcrossScenes(run);
        co_await VerifyUpgradeFeedback(run);
        co_await VerifyProductIcons(run);
        co_await VerifyEnlargedArrow(run);
    }
    co_await Frame(run);
    run.Require(run.App().SharedGame() == original,
                "Experience verification restores the original isolated economy for remaining regression checks.");
}

}  // namespace Quorvel::QA
