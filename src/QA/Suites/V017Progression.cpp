/*
 * Plays through order claims, level caps and manager cooldowns on the economy the session
 * currently holds, checking the rules and the screen together. Fixtures write gold and levels
 * straight into the state, but the tested purchases go through the real buttons. The helpers build
 * on one another: a drawer is often left open for the next step, and the later cap checks need the
 * levels reached by the earlier ones. Time is advanced by ticking the economy directly, after
 * which the session is polled and the screen refreshed.
 */
#include "QA/Suites/V017Progression.h"

#include <fmt/core.h>

#include <array>

#include "Presentation/PixelWorkshop.h"
#include "QA/Driver/Click.h"
#include "QA/Driver/Navigation.h"
#include "QA/Driver/Queries.h"
#include "QA/Harness/ShopTables.h"
#include "QA/Harness/StateChecks.h"
#include "QA/Harness/Waits.h"
#include "QA/Rendering/Pixels.h"
#include "QA/Suites/LayoutChecks.h"
#include "QA/Suites/MilestoneLog.h"
#include "UI/Shared/ShopV017Controls.h"
#include "UI/Shared/ShopVuruvovGlassLayout.h"

namespace Quorvel::QA {
namespace {

using Core::Economy;
using Presentation::PixelWorkshop;
using Runtime::ShopMilestoneKind;

constexpr std::array CounterMilestones{100, 200, 300, 400, 500};
constexpr Rect RuneRegion{249, 276, 216, 19};

/// Lets the session and the screen catch up with a shop that was moved behind their backs.
Step ShowProgress(RuntimeSmoke& run) {
    // Polling comes first so that the refresh already includes what the session has just noticed.
    run.App().PollMilestones();
    co_await RefreshAndWait(run);
}

// ---- Orders

void CompleteEveryOrder(RuntimeSmoke& run, std::string sentence) {
    run.Require(TickUntil(run, 30, 300, [&] { return run.Game().ReadyOrderCount() == 5; }), std::move(sentence));
}

// Works out the payment from the snapshot taken before the claim and demands exactly that, without
// tolerance for gold. If two slots were complete, gold and essence must rise by the sum of those
// two rewards, while gems, completed orders and the order sequence each rise by 2. With none
// complete, all the totals must be unchanged.
void V017CheckCombinedRewards(RuntimeSmoke& run, const Core::SaveState& before) {
    const Core::SaveState& state = run.State();
    double gold = before.gold;
    int essence = before.essence;
    int count = 0;
    for (int slot = 0; slot < Economy::OrderSlotCount; ++slot) {
        const Core::CustomerOrderState& order = before.orders[slot];
        // An unfinished order pays nothing: with 3 of 5 delivered, the slot adds nothing to the
        // sums and its contents are not compared.
        if (order.delivered < order.quantity) continue;
        // A new id shows that the slot was refilled, and zero deliveries that the new request did
        // not inherit the old one's progress.
        run.Require(state.orders[slot].id != order.id && state.orders[slot].delivered == 0,
                    fmt::format("Bulk collection replaces completed order {} exactly once.", slot + 1));
        gold += order.goldReward;
        essence += order.essenceReward;
        ++count;
    }
    run.Require(state.gold == gold && state.essence == essence && state.gems == before.gems + count &&
                    state.completedOrders == before.completedOrders + count &&
                    state.orderSequence == before.orderSequence + count,
                "Bulk collection grants the exact summed gold, essence and gems and advances request identities once "
                "each.");
}

// Leaves the drawer open on the second page, where CollectFromDrawer goes on to press Collect All.
Step VerifyOrderPages(RuntimeSmoke& run) {
    co_await OpenPanel(run, "OrdersButton");
    co_await GoToOrderPage(run, 0);
    V017CheckSafeControl(run, FindButton(run, "OrderCollectAllButton"));
    run.Require(IsInteractable(run, "OrderNextPageButton") && !IsInteractable(run, "OrderPreviousPageButton"),
                "Page one clearly offers the second page without wrapping backwards.");
    co_await CaptureAndWait(run, "v017-orders-page-one.png");

    co_await GoToOrderPage(run, 1);
    run.Require(!IsInteractable(run, "OrderNextPageButton") && IsInteractable(run, "OrderPreviousPageButton"),
                "Orders four and five have a visible return path and no phantom third page.");
    co_await CaptureAndWait(run, "v017-orders-page-two.png");
}

Step CollectFromDrawer(RuntimeSmoke& run) {
    const auto before = Snapshot(run.State());
    // The failing save is tried first because it must roll everything back. The orders are then
    // still ready, so the same snapshot can serve as the starting point for the successful claim.
    co_await Click(run, "OrderCollectAllButton", SaveOutcome::Fails);
    RequireUnchanged(run, before, "A failed Collect All save restores every reward, request and discovery exactly.");

    co_await Click(run, "OrderCollectAllButton");
    V017CheckCombinedRewards(run, before);
    run.Require(!IsInteractable(run, "OrderCollectAllButton"),
                "Collect All disables as soon as its replacement orders are unfinished.");
    const auto collected = Snapshot(run.State());
    // Calls the economy directly because the button is already disabled; the rule against paying
    // twice has to hold beneath the screen as well.
    run.Require(run.Game().ClaimAllOrders() == 0, "A repeated bulk claim returns zero and cannot pay twice.");
    RequireUnchanged(run, collected, "The rejected repeat bulk claim changes no saved fields.");
    co_await ClosePopup(run);
}

// Needs a fresh set of completed orders, as the drawer claim has used up the previous ones. The
// glass layout has to go through the drawer again, while the classic one claims from the resource
// bar and must not open a popup.
Step CollectFromFloor(RuntimeSmoke& run) {
    const auto before = Snapshot(run.State());
    if (UsesVuruvovGlassLayout(run)) {
        run.Require(!HasActiveButton(run, "CollectAllOrdersButton"),
                    "The compact Vuruvov wallet does not duplicate the order drawer's Collect All action.");
        co_await OpenPanel(run, "OrdersButton");
        co_await Click(run, "OrderCollectAllButton");
        V017CheckCombinedRewards(run, before);
        co_await ClosePopup(run);
    } else {
        V017CheckSafeControl(run, FindButton(run, "CollectAllOrdersButton"));
        co_await Click(run, "CollectAllOrdersButton");
        V017CheckCombinedRewards(run, before);
        run.Require(!run.Hud().IsPopupOpen(), "The resource-bar Collect All keeps the shop floor open.");
    }
    // Accepts either outcome, since the button may be absent, as in the glass layout, or present
    // but disabled.
    run.Require(!HasActiveButton(run, "CollectAllOrdersButton") || !IsInteractable(run, "CollectAllOrdersButton"),
                "The resource-bar claim action hides or disables after its rewards have been collected.");
}

// ---- Level caps

constexpr double EndlessGold = 1e15;

// Selects the first bulk choice before buying, so an earlier selection cannot turn this into a
// larger purchase. The drawer stays open afterwards, because the callers go on to read its upgrade
// button, its text or its picture.
Step BuyOneLevel(RuntimeSmoke& run, int station) {
    co_await OpenStation(run, station);
    co_await Click(run, "Bulk0Button");
    co_await Click(run, "UpgradeButton");
}

// Asks the economy and the screen separately, so the drawer of the quoted station must be open.
// Callers pass a quote for all affordable levels after setting gold very high, so that a count of
// 0 points to the cap and not to an empty purse.
bool IsCapped(const RuntimeSmoke& run, const Core::UpgradeQuote& quote) {
    return quote.count == 0 && !IsInteractable(run, "UpgradeButton");
}

Step VerifyProductionCaps(RuntimeSmoke& run) {
    run.State().gold = EndlessGold;
    // Starting one level below the cap leaves a single purchase to be made: 299 becomes 300, and
    // the next quote must be empty.
    run.State().recipes[0].level = 299;
    co_await BuyOneLevel(run, 0);
    run.Require(
        run.State().recipes[0].level == 300 && IsCapped(run, run.Game().QuoteProducer(0, Economy::AllAffordable)),
        "Ingredient upgrades reach 300 through the real button and stop at 300.");
    co_await CaptureAndWait(run, "v017-production-level-300.png");

    run.State().gold = EndlessGold;
    run.State().roomProcessors[0].level = 299;
    co_await BuyOneLevel(run, 6);
    run.Require(run.State().roomProcessors[0].level == 300 &&
                    IsCapped(run, run.Game().QuoteRoomProcessor(0, Economy::AllAffordable)),
                "Crafting upgrades reach 300 through their own button and stop at 300.");
}

// Compares the parts that hold stock, deliveries, processors and orders, and leaves out gold and
// the counter's level, which the purchase is meant to change. For the counter itself, just the
// cargo is compared.
bool KeepsItsPrices(const Core::SaveState& before, const Core::SaveState& after) {
    return !Difference(before.readyLots, after.readyLots, "readyLots") &&
           !Difference(before.shopLots, after.shopLots, "shopLots") &&
           !Difference(before.counter.cargo, after.counter.cargo, "counterCargo") &&
           !Difference(before.deliveries, after.deliveries, "deliveries") &&
           !Difference(before.roomProcessors, after.roomProcessors, "crafting") &&
           !Difference(before.orders, after.orders, "orders");
}

bool ShowsNextMilestone(const RuntimeSmoke& run, const Text& title, int level) {
    // The last milestone, 500, has no next one to show, so it is handled before
    // NextCounterMilestone is asked and must display the completion texts instead.
    if (level == CounterMilestones.back())
        return title.GetText() == "All milestones reached" && VisibleTextIncludes(run, "All 5 counter perks unlocked");
    const int next = Economy::NextCounterMilestone(level);
    return Includes(title, std::to_string(next)) &&
           VisibleTextIncludes(
               run, fmt::format("Batch {} → {}", Economy::CounterBatchSize(level), Economy::CounterBatchSize(next)));
}

void CheckCounterDrawer(RuntimeSmoke& run, int level) {
    if (UsesVuruvovGlassLayout(run)) {
        run.Require(
            ShowsNextMilestone(run, *run.Hud().GlassLayout()->stationMilestoneTitle, level),
            fmt::format("The compact counter drawer shows the actual next batch milestone, or the completed cap "
                        "at {}.",
                        level));
    } else {
        run.Require(VisibleTextIncludes(run, run.Game().CounterPerkDescription()),
                    fmt::format("The counter drawer shows the earned capacity and value perks at {}.", level));
    }
}

// Sets the counter one level short and buys the last step through the button. For milestone 200 it
// starts at 199, must end at 200 with 200 / 100 = 2 perks, and the batch size and crafted value
// must both be higher than they were at 199.
Step BuyCounterMilestone(RuntimeSmoke& run, int level) {
    run.State().gold = EndlessGold;
    run.State().counter.level = level - 1;
    // Must be read after the level is lowered and before the purchase; otherwise the comparison
    // would not isolate the effect of this one level.
    const double value = run.Game().CraftedValue(0);
    const auto before = Snapshot(run.State());
    co_await BuyOneLevel(run, CounterStation);

    run.Require(run.State().counter.level == level && run.Game().CounterPerkCount() == level / 100 &&
                    Economy::CounterBatchSize(level) > Economy::CounterBatchSize(level - 1) &&
                    run.Game().CraftedValue(0) > value,
                fmt::format("Counter milestone {} grants both real retail capacity and increased value for newly "
                            "crafted stock.",
                            level));
    // Higher value applies to newly crafted goods, so stock already priced and orders already
    // issued must come through the purchase unchanged.
    run.Require(
        KeepsItsPrices(before, run.State()),
        fmt::format("Counter milestone {} leaves issued order quotes and existing priced stock unchanged.", level));
    CheckCounterDrawer(run, level);
    co_await CaptureAndWait(run, fmt::format("v017-counter-level-{}.png", level));
    co_await ClosePopup(run);
}

// Depends on the preceding purchases having left the counter at 500 and both production levels at
// 300. The checks read a separate reloaded economy, not the live one.
void CheckCapsSurviveReload(RuntimeSmoke& run) {
    const Economy reloaded = Reloaded(run.State());
    const Core::SaveState& state = reloaded.State();
    run.Require(state.counter.level == 500 && state.recipes[0].level == 300 && state.roomProcessors[0].level == 300,
                "A save reload retains the new maximums without truncating them to the old level-100 limit.");
}

// Renders the shop away from the live screen, starting at level 99. Each picture is compared with
// the one before it and not with the first, so 300 has to add something to 200; art that appeared
// once and then stayed the same would fail.
void CheckRuneArt(RuntimeSmoke& run) {
    PixelWorkshop renderer = NewRenderer(run);
    const auto shopAt = [&](int counterLevel) {
        renderer.SetCounterLevel(counterLevel);
        return RenderStyle(renderer, ShopRoom);
    };
    auto previous = shopAt(99);
    for (const int level : CounterMilestones) {
        auto next = shopAt(level);
        run.Require(V017ChangedInside(previous, next, RuneRegion) > 5,
                    fmt::format("Counter milestone {} adds visible rune art to the actual shop counter.", level));
        previous = std::move(next);
    }
    // The renderer still holds the last level drawn, 500, so this picture shows the counter with
    // all the milestones reached.
    run.SavePicture(*renderer.Texture(), "v017-counter-five-runes-art.png");
}

// ---- Manager readiness

Step VerifyRecharge(RuntimeSmoke& run, const MilestoneLog& log) {
    const Core::ManagerDefinition& fern = Economy::ManagerDefinitions[0];
    // One past the boost's duration makes sure it has ended. The check below then relies on some
    // cooldown still being left.
    run.Game().Tick(fern.duration + 1);
    co_await ShowProgress(run);
    run.Require(
        VisibleTextIncludes(run, "Ready in") && !IsInteractable(run, "Manager0Button") &&
            log.V015Count(ShopMilestoneKind::ManagerReady) == 0,
        "After the boost ends, the manager shows an actual remaining cooldown without an early readiness alert.");
    co_await CaptureAndWait(run, "v017-manager-recharging.png");

    // A whole cooldown is enough to finish the wait, however much of it has already run off.
    run.Game().Tick(fern.cooldown);
    co_await ShowProgress(run);
    run.Require(IsInteractable(run, "Manager0Button") && VisibleTextIncludes(run, "Ready to cast") &&
                    log.V015Count(ShopMilestoneKind::ManagerReady) == 1,
                "When cooldown expires, the manager visibly becomes ready and emits one ready-again notification.");
    // The count must stay at 1 after five more polls, which shows that the alert is tied to
    // becoming ready and not to being ready.
    PollRepeatedly(run.App(), 5);
    run.Require(log.V015Count(ShopMilestoneKind::ManagerReady) == 1,
                "Repeated readiness polling does not duplicate the manager's completed cooldown notification.");
    co_await CaptureAndWait(run, "v017-manager-ready.png");
}

}  // namespace

Step V017VerifyOrders(RuntimeSmoke& run) {
    run.State().gold = 1'000'000;
    // The purchases are chained, so a refused one stops those after it and fails the check. Orders
    // are then completed by ticking this stronger shop, without writing to the orders themselves.
    run.Require(
        run.Game().UpgradeProducer(0, 24) && run.Game().UpgradeRoomProcessor(0, 24) && run.Game().UpgradeCounter(24),
        "The order fixture earns its capacity through normal upgrades.");
    CompleteEveryOrder(run, "Real crafting, shipping and retail sales complete all five requests.");
    co_await ShowProgress(run);
    co_await VerifyOrderPages(run);
    co_await CollectFromDrawer(run);

    // The drawer claim replaced the finished orders, so a second round has to be completed before
    // the claim from the floor has anything to collect.
    CompleteEveryOrder(run, "The next five replacement requests can complete through continued sales.");
    co_await RefreshAndWait(run);
    co_await CollectFromFloor(run);
}

// The order matters. Production caps come first, then the milestones in rising order up to 500,
// and only then the checks that need all three maximums at once.
Step V017VerifyLevelCaps(RuntimeSmoke& run) {
    co_await VerifyProductionCaps(run);
    for (const int level : CounterMilestones) co_await BuyCounterMilestone(run, level);
    // The last milestone purchase closed its drawer, and IsCapped reads the upgrade button, so the
    // counter is opened again.
    co_await OpenStation(run, CounterStation);
    run.Require(IsCapped(run, run.Game().QuoteCounter(Economy::AllAffordable)),
                "The level-500 sales counter rejects all further upgrade purchases.");
    co_await ClosePopup(run);
    CheckCapsSurviveReload(run);
    CheckRuneArt(run);
}

Step V017VerifyManagerReadiness(RuntimeSmoke& run) {
    // Created before the hire, so that a readiness alert sent by the hiring itself would be
    // counted.
    const MilestoneLog log(run.App());
    run.Require(run.Game().HireManager(0), "Fern remains a free manager in the readiness fixture.");
    run.App().PollMilestones();
    run.Require(log.V015Count(ShopMilestoneKind::ManagerReady) == 0,
                "Hiring an initially ready manager does not emit a false recharge notification.");

    co_await Click(run, "BottomManagersButton");
    co_await GoToManagerPage(run, 0);
    co_await Click(run, "Manager0Button");
    // Checked before time is advanced: the cast must have started a boost and locked the button,
    // otherwise the recharge steps would be measuring nothing.
    run.Require(!IsInteractable(run, "Manager0Button") && run.State().managers[0].activeRemaining > 0,
                "A manager's active boost disables immediate recasting.");
    co_await VerifyRecharge(run, log);

    co_await ClosePopup(run);
    const Handle<UI::ShopV017Controls> controls = run.Hud().Object().Get<UI::ShopV017Controls>();
    // Read once the roster is closed and the manager has recharged, so the single hired manager
    // must appear as the number 1 on the tab.
    run.Require(controls->managersBadge->Object().IsActiveInHierarchy() && controls->managersBadge->GetText() == "1",
                "The Managers bottom tab counts the ready manager after its roster closes.");
}

}  // namespace Quorvel::QA
