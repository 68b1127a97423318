#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "Application/ShopMilestone.h"
#include "Core/Economy.h"

namespace Quorvel {

/// One line about the unfinished order that is nearest to completion.
std::string DescribeNextOrder(const Core::Economy& game);

/// Finds the orders, managers and goals that have become ready since it last looked.
class MilestoneWatcher {
public:
    using Announce = std::function<void(const Runtime::ShopMilestone&)>;

    /// The first look at an economy announces nothing: what is ready by then is no news.
    void Poll(std::shared_ptr<const Core::Economy> game, const Announce& announce);
    /// Makes the next look a first one.
    void ResetMilestoneTracking() { *this = {}; }

private:
    void TakeSnapshot(const Core::Economy& game);
    void PollOrders(const Core::Economy& game, const Announce& announce);
    void PollManagers(const Core::Economy& game, const Announce& announce);
    void PollGoals(const Core::Economy& game, const Announce& announce);

    // Not an address: a new economy may be given the place of an old one.
    std::weak_ptr<const Core::Economy> milestoneGame_;
    std::array<int, Core::Economy::OrderSlotCount> watchedOrders_{};
    std::array<bool, Core::Economy::OrderSlotCount> announcedOrders_{};
    std::array<bool, Core::Economy::ManagerCount> managerCooling_{};
    std::array<bool, Core::Economy::GoalCount> announcedGoals_{};
};

}  // namespace Quorvel
