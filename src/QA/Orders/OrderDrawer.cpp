/*
 * Fills all five customer orders through ordinary sales, twice, and collects them once from the
 * drawer and once by the route that the current layout offers. Each collection is judged against a
 * snapshot taken before it, from which the expected gold, essence, gems and counters are worked
 * out. The second filling is needed because the first collection replaces every finished order
 * with an empty one. The order pages are looked at in between, while the orders are still
 * complete.
 */
#include "QA/Orders/OrderDrawer.h"

#include <fmt/core.h>

#include "QA/Driver/Click.h"
#include "QA/Driver/Navigation.h"
#include "QA/Driver/Queries.h"
#include "QA/Harness/ShopTables.h"
#include "QA/Harness/StateChecks.h"
#include "QA/Harness/Waits.h"
#include "QA/Layout/LayoutChecks.h"

namespace Quorvel::QA {
namespace {

using Core::Economy;

void CompleteEveryOrder(RuntimeSmoke& run, std::string sentence) {
    // Waits for the number of ready orders and not for one slot, so the steps after it may rely on
    // every slot being claimable.
    run.Require(TickUntil(run, 30, 300, [&] { return run.Game().ReadyOrderCount() == 5; }), std::move(sentence));
}

// Adds up what the finished orders in the snapshot promise and demands exactly that. With 100 gold
// and two finished orders worth 30 and 20, the state must hold 150 gold, two more gems, two more
// completed orders and a sequence two higher. Gold is a floating-point value compared with ==, so
// even the order of adding can matter.
void V017CheckCombinedRewards(RuntimeSmoke& run, const Core::SaveState& before) {
    const Core::SaveState& state = run.State();
    double gold = before.gold;
    int essence = before.essence;
    int count = 0;
    for (int slot = 0; slot < Economy::OrderSlotCount; ++slot) {
        const Core::CustomerOrderState& order = before.orders[slot];
        // An unfinished order earns nothing, and is left out of both the sums and the replacement
        // check.
        if (order.delivered < order.quantity) continue;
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
    // The failing save comes first, while there are rewards to roll back. As it must restore
    // everything, the same snapshot then serves for the successful press.
    co_await Click(run, "OrderCollectAllButton", SaveOutcome::Fails);
    RequireUnchanged(run, before, "A failed Collect All save restores every reward, request and discovery exactly.");

    co_await Click(run, "OrderCollectAllButton");
    V017CheckCombinedRewards(run, before);
    run.Require(!IsInteractable(run, "OrderCollectAllButton"),
                "Collect All disables as soon as its replacement orders are unfinished.");
    const auto collected = Snapshot(run.State());
    // Goes to the game directly, because the button has just been shown to be disabled.
    run.Require(run.Game().ClaimAllOrders() == 0, "A repeated bulk claim returns zero and cannot pay twice.");
    RequireUnchanged(run, collected, "The rejected repeat bulk claim changes no saved fields.");
    co_await ClosePopup(run);
}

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
    run.Require(!HasActiveButton(run, "CollectAllOrdersButton") || !IsInteractable(run, "CollectAllOrdersButton"),
                "The resource-bar claim action hides or disables after its rewards have been collected.");
}

}  // namespace

Step V017VerifyOrders(RuntimeSmoke& run) {
    // Gold is set outright to pay for the upgrades. They run from left to right and stop at the
    // first refusal, which fails the fixture.
    run.State().gold = 1'000'000;
    run.Require(
        run.Game().UpgradeProducer(0, 24) && run.Game().UpgradeRoomProcessor(0, 24) && run.Game().UpgradeCounter(24),
        "The order fixture earns its capacity through normal upgrades.");
    CompleteEveryOrder(run, "Real crafting, shipping and retail sales complete all five requests.");
    co_await ShowProgress(run);
    co_await VerifyOrderPages(run);
    co_await CollectFromDrawer(run);

    CompleteEveryOrder(run, "The next five replacement requests can complete through continued sales.");
    co_await RefreshAndWait(run);
    co_await CollectFromFloor(run);
}

}  // namespace Quorvel::QA
