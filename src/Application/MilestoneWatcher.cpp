/*
 * Turns a polled economy into announcements by comparing its state with flags kept from the poll
 * before. The first poll of an economy only fills the flags; later ones, while the shop is open,
 * check orders, then managers, then goals. Each check updates its flag before it calls the
 * listener, so a change is announced when it is noticed and not again on the next poll.
 */
#include "Application/MilestoneWatcher.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

namespace Quorvel {

using Core::Economy;
using Runtime::ShopMilestoneKind;

namespace {

bool IsCooling(const Core::ManagerState& manager) {
    return manager.hired && manager.cooldownRemaining > 0;
}

// The cast prevents integer division, so 3 of 4 gives 0.75, and the floor of 1 keeps a zero
// quantity from dividing by zero.
double DeliveredShare(const Core::CustomerOrderState& order) {
    return static_cast<double>(order.delivered) / std::max(1, order.quantity);
}

}  // namespace

std::string DescribeNextOrder(const Economy& game) {
    const Core::CustomerOrderState* next = nullptr;
    for (int slot = 0; slot < Economy::OrderSlotCount; ++slot) {
        const auto& order = game.State().orders[slot];
        if (order.id <= 0 || game.CanClaimOrder(slot)) continue;
        // The strict comparison keeps the lower slot on a tie: 2/4 in slot 0 stays ahead of 3/6 in
        // slot 1.
        if (!next || DeliveredShare(order) > DeliveredShare(*next)) next = &order;
    }
    if (!next) return "Claim an order to receive the next request.";
    return fmt::format("Next: {} · {}/{} sold", game.ProductName(next->recipe), next->delivered, next->quantity);
}

// `game` is taken by value so that it outlives a listener that replaces the session's economy.
// NOLINTNEXTLINE(performance-unnecessary-value-param)
void MilestoneWatcher::Poll(std::shared_ptr<const Economy> game, const Announce& announce) {
    if (!game) return;
    // An expired pointer locks to null, which differs from the non-null `game`, so a replaced
    // economy gets a fresh snapshot.
    if (milestoneGame_.lock() != game) {
        milestoneGame_ = game;
        TakeSnapshot(*game);
    } else if (game->IsShopOpen()) {
        // While the shop is closed the flags stand still, so what has become ready by then is
        // announced on the first poll after opening.
        PollOrders(*game, announce);
        PollManagers(*game, announce);
        PollGoals(*game, announce);
    }
}

void MilestoneWatcher::TakeSnapshot(const Economy& game) {
    const auto& state = game.State();
    for (int slot = 0; slot < Economy::OrderSlotCount; ++slot) {
        watchedOrders_[slot] = state.orders[slot].id;
        announcedOrders_[slot] = game.CanClaimOrder(slot);
    }
    for (int goal = 0; goal < Economy::GoalCount; ++goal) {
        announcedGoals_[goal] = game.IsGoalReady(goal) || state.claimedGoals[goal];
    }
    for (int manager = 0; manager < Economy::ManagerCount; ++manager) {
        managerCooling_[manager] = IsCooling(state.managers[manager]);
    }
}

void MilestoneWatcher::PollOrders(const Economy& game, const Announce& announce) {
    for (int slot = 0; slot < Economy::OrderSlotCount; ++slot) {
        const auto& order = game.State().orders[slot];
        // The exchange stores the new id and returns the old one. When order 8 follows an
        // announced order 7, the flag is cleared here, before the test below reads it.
        if (std::exchange(watchedOrders_[slot], order.id) != order.id) announcedOrders_[slot] = false;
        if (announcedOrders_[slot] || !game.CanClaimOrder(slot)) continue;
        announcedOrders_[slot] = true;
        announce({ShopMilestoneKind::OrderReady, "Order complete",
                  fmt::format("{} × {} ready to claim. {}", order.quantity, game.ProductName(order.recipe),
                              DescribeNextOrder(game))});
    }
}

void MilestoneWatcher::PollManagers(const Economy& game, const Announce& announce) {
    for (int manager = 0; manager < Economy::ManagerCount; ++manager) {
        const bool cooling = IsCooling(game.State().managers[manager]);
        const bool wasCooling = std::exchange(managerCooling_[manager], cooling);
        // Only the step from cooling to not cooling passes. The flag is already overwritten, so a
        // manager who cannot be activated at this poll has to cool down again before being
        // announced.
        if (cooling || !wasCooling || !game.CanActivateManager(manager)) continue;
        announce({ShopMilestoneKind::ManagerReady, "Manager ready",
                  Economy::ManagerDefinitions[manager].name + " can cast again. Open Managers to activate."});
    }
}

void MilestoneWatcher::PollGoals(const Economy& game, const Announce& announce) {
    for (int goal = 0; goal < Economy::GoalCount; ++goal) {
        // Goal flags are cleared only by a snapshot or a reset, so a goal is announced at most
        // once between them.
        if (announcedGoals_[goal] || !game.IsGoalReady(goal)) continue;
        announcedGoals_[goal] = true;
        announce(
            {ShopMilestoneKind::Achievement, "Achievement ready", Economy::Goals[goal].title + " · Collect in Goals"});
    }
}

}  // namespace Quorvel
