/*
 * Earns goals and customer orders through sales, claims them by pressing the page's buttons, and
 * compares the result with values taken before the press. VerifyCustomerOrders completes all slots
 * before it claims the first, then lets sales run on and checks that the state survives a JSON
 * round trip. VerifyCustomizationRewards goes on claiming slot after slot until a fixed number of
 * orders is done. Both use the same helpers to sell, turn to the right page and claim, and check
 * the earned themes and decorations after each claim.
 */
#include "QA/Orders/OrderSteps.h"

#include <fmt/core.h>

#include "QA/Driver/Click.h"
#include "QA/Driver/Navigation.h"
#include "QA/Driver/Queries.h"
#include "QA/Harness/FixtureShop.h"
#include "QA/Harness/ShopTables.h"
#include "QA/Harness/StateChecks.h"
#include "QA/Harness/Waits.h"

namespace Quorvel::QA {
namespace {

using Core::CustomerOrderState;
using Core::Economy;
using Core::SaveState;

constexpr int LibraryTheme = 1;
constexpr int CozyTheme = 2;
constexpr int LastOrderDecor = 5;

/// The lowest-numbered ready goal, which is the one the page's button claims; -1 for none.
int FirstReadyGoal(const Economy& game) {
    for (int goal = 0; goal < Economy::GoalCount; ++goal) {
        if (game.IsGoalReady(goal)) return goal;
    }
    return -1;
}

Step ClaimGoal(RuntimeSmoke& run, int goal) {
    // Both sums are worked out before the press, since the claim changes the state they start
    // from.
    const double gold = run.State().gold + Economy::Goals[goal].goldReward;
    const int essence = run.State().essence + Economy::Goals[goal].essenceReward;
    co_await Click(run, "ClaimButton");
    run.Require(run.State().claimedGoals[goal] && run.State().gold == gold && run.State().essence == essence,
                fmt::format("Guild goal {} grants its exact gold and essence once.", goal));
    run.Require(!run.Game().ClaimGoal(goal), fmt::format("Claimed goal {} rejects a duplicate reward.", goal));
}

void CheckEarnedCustomization(RuntimeSmoke& run) {
    const Economy& game = run.Game();
    const int orders = game.State().completedOrders;
    run.Require(game.OwnsTheme(CozyTheme), "An opened shop retains its freely earned Cozy theme.");
    for (int decor = 1; decor <= LastOrderDecor; ++decor) {
        // Compares both ways: a decoration must be owned once its target is reached and must be
        // missing before. With a target of 10, nine claims must not give it and ten must.
        run.Require(
            game.OwnsDecor(decor) == (orders >= Economy::DecorOrderTargets[decor]),
            fmt::format("Decoration {} follows its actual claimed-order threshold at {} orders.", decor, orders));
    }
    // Five claims without the discovery do not earn this theme; six do, and so does the discovery
    // at any count.
    run.Require(game.OwnsTheme(LibraryTheme) == (orders > 5 || game.State().rareRecipes[1]),
                "Vuruvov is earned from six order claims or the scroll discovery, without spending gems.");
}

int DeliveredUnits(const SaveState& state) {
    int units = 0;
    for (const CustomerOrderState& order : state.orders) units += order.delivered;
    return units;
}

void CheckFirstSaleCredit(RuntimeSmoke& run) {
    // A separate economy keeps this tick away from the shop under test. Summing over every slot
    // catches a unit credited to two orders, as the sum would then exceed 1.
    Economy fixture = NewOpenEconomy();
    fixture.Tick(15);
    run.Require(
        fixture.State().totalSold == 1 && DeliveredUnits(fixture.State()) == 1,
        "One retail sale credits exactly one matching customer order, without multiplying its progress across slots.");
}

bool SellUntilClaimable(const RuntimeSmoke& run, int slot, int mostMinutes) {
    return TickUntil(run, 60, mostMinutes, [&] { return run.Game().CanClaimOrder(slot); });
}

Step ClickClaim(RuntimeSmoke& run, int slot) {
    co_await GoToOrderPage(run, slot / OrdersPerPage);
    co_await Click(run, fmt::format("OrderClaim{}Button", slot));
}

Step VerifyOrderClaim(RuntimeSmoke& run, int slot) {
    const SaveState before = Snapshot(run.State());
    const CustomerOrderState& order = before.orders[slot];
    // Sales went on while other slots were being completed, so equality here shows that surplus
    // units were not added to a finished order.
    run.Require(order.delivered == order.quantity,
                fmt::format("Completed order {} caps progress at its requested quantity.", slot));

    co_await ClickClaim(run, slot);
    const SaveState after = Snapshot(run.State());
    run.Require(
        after.gold == before.gold + order.goldReward && after.essence == before.essence + order.essenceReward &&
            after.completedOrders == before.completedOrders + 1,
        fmt::format("Order {} grants its exact displayed gold and essence once and increments the completion count.",
                    slot));
    const CustomerOrderState& next = after.orders[slot];
    // A new id and no progress show a replacement; the sequence rising by exactly one shows that a
    // single order was issued.
    run.Require(
        next.id > 0 && next.id != order.id && next.delivered == 0 && after.orderSequence == before.orderSequence + 1,
        fmt::format("Claiming order {} replaces it with a new persistent request.", slot));
    CheckEarnedCustomization(run);

    // Tries the claim on the game itself as well as looking at the button, then compares with the
    // copy taken after the first claim.
    run.Require(!run.Game().ClaimOrder(slot) && !GlassClaimAvailable(run, slot),
                "The replacement order cannot grant a second reward before new sales.");
    RequireUnchanged(run, after, "A repeated claim leaves every economy and order field unchanged.");
}

void CheckContinuedSales(RuntimeSmoke& run) {
    const SaveState before = Snapshot(run.State());
    run.Game().Tick(120);
    const SaveState& after = run.State();
    for (int slot = 0; slot < Economy::OrderSlotCount; ++slot) {
        const CustomerOrderState& was = before.orders[slot];
        const CustomerOrderState& now = after.orders[slot];
        run.Require(now.id == was.id && now.delivered >= was.delivered && now.delivered <= now.quantity,
                    fmt::format("Continued sales retain order {} identity and advance bounded progress.", slot));
    }
    const int gain = DeliveredUnits(after) - DeliveredUnits(before);
    // Sales may exceed the gain, as a sold unit need not fit an open order, but must not fall
    // below it: 10 sold with 7 credited passes, while 12 credited would mean that some unit
    // counted twice.
    run.Require(
        gain > 0 && after.totalSold - before.totalSold >= gain && after.completedOrders == before.completedOrders,
        "Automatic sales advance orders without duplicate unit credit or automatic reward claims.");
}

}  // namespace

Step ClaimReadyGoals(RuntimeSmoke& run) {
    co_await ClosePopup(run);
    if (FirstReadyGoal(run.Game()) < 0) co_return;
    co_await OpenPanel(run, "GoalsButton");
    // Makes at most one pass for each goal, so a goal that stayed ready could not keep the loop
    // going. The ready goal is looked up anew each time, because the claim before has used up the
    // last one.
    for (int claims = 0; claims < Economy::GoalCount; ++claims) {
        const int goal = FirstReadyGoal(run.Game());
        if (goal < 0) break;
        co_await ClaimGoal(run, goal);
    }
    co_await ClosePopup(run);
}

Step VerifyCustomerOrders(RuntimeSmoke& run) {
    CheckFirstSaleCredit(run);
    co_await OpenPanel(run, "OrdersButton");
    for (int slot = 0; slot < Economy::OrderSlotCount; ++slot) {
        run.Require(SellUntilClaimable(run, slot, 200),
                    fmt::format("Actual shop sales complete customer order {}.", slot));
    }
    co_await RefreshAndWait(run);
    co_await CaptureAndWait(run, "orders-complete.png");

    for (int slot = 0; slot < Economy::OrderSlotCount; ++slot) co_await VerifyOrderClaim(run, slot);
    CheckContinuedSales(run);
    RequireJsonRestore(run, "Customer requests, credits, rewards and counters survive the complete JSON roundtrip.");
    co_await RefreshAndWait(run);
    co_await CaptureAndWait(run, "orders.png");
    co_await ClosePopup(run);
}

Step VerifyCustomizationRewards(RuntimeSmoke& run) {
    constexpr int OrdersToClaim = 21;

    co_await OpenPanel(run, "OrdersButton");
    while (run.State().completedOrders < OrdersToClaim) {
        // Takes the slots in turn: with five slots, 7 completed orders lead to slot 2. The check
        // below that each claim adds exactly one order is also what brings the loop to its end.
        const int slot = run.State().completedOrders % Economy::OrderSlotCount;
        run.Require(SellUntilClaimable(run, slot, 300), "Actual sales complete the next customization-reward order.");
        const int gems = run.State().gems;
        const int orders = run.State().completedOrders;
        co_await ClickClaim(run, slot);
        run.Require(run.State().completedOrders == orders + 1 && run.State().gems == gems + 1,
                    "The customization milestone is earned by a real claim that grants exactly one gem.");
        CheckEarnedCustomization(run);
    }
    co_await CaptureAndWait(run, "customization-rewards.png");
    co_await ClosePopup(run);
}

}  // namespace Quorvel::QA
