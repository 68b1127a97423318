/*
 * Hires managers for gems, starts their timed boosts and works out the speed they give a
 * department. Hiring and activating first run their own checks, which test the number before it is
 * used as an index.
 */
#include <algorithm>
#include <limits>

#include "Core/Bounds.h"
#include "Core/Economy.h"

namespace Quorvel::Core {

int Economy::CountManagers() const {
    return static_cast<int>(std::ranges::count_if(state_->managers, &ManagerState::hired));
}

// Passive bonuses add up, but of the running boosts only the strongest counts. Bonuses of 0.1 and
// 0.2 with boosts of 2 and 3 running give 3 * 1.3 = 3.9; without any hired manager the result is
// 1.
double Economy::ManagerSpeed(Department department) const {
    double passive = 0;
    double boost = 1;
    for (int index = 0; index < ManagerCount; ++index) {
        const ManagerState& manager = state_->managers[index];
        const ManagerDefinition& definition = ManagerDefinitions[index];
        if (!manager.hired || definition.department != department) continue;
        passive += definition.passiveBonus;
        if (IsRunning(manager.activeRemaining)) boost = std::max(boost, definition.boostMultiplier);
    }
    return boost * (1 + passive);
}

// An unknown manager costs infinity, which no finite number of gems can reach.
double Economy::ManagerCost(int manager) {
    return ValidManager(manager) ? ManagerDefinitions[manager].gemCost : std::numeric_limits<double>::infinity();
}

bool Economy::CanHireManager(int manager) const {
    return IsShopOpen() && ValidManager(manager) && !state_->managers[manager].hired &&
           state_->gems >= ManagerDefinitions[manager].gemCost;
}

bool Economy::HireManager(int manager) {
    if (!CanHireManager(manager)) return false;
    state_->gems -= ManagerDefinitions[manager].gemCost;
    state_->managers[manager].hired = true;
    return true;
}

bool Economy::CanActivateManager(int manager) const {
    return IsShopOpen() && ValidManager(manager) && state_->managers[manager].hired &&
           !IsRunning(state_->managers[manager].cooldownRemaining);
}

// Both timers start together, so the cooldown includes the time the boost runs.
bool Economy::ActivateManager(int manager) {
    if (!CanActivateManager(manager)) return false;
    state_->managers[manager].activeRemaining = ManagerDefinitions[manager].duration;
    state_->managers[manager].cooldownRemaining = ManagerDefinitions[manager].cooldown;
    return true;
}

}  // namespace Quorvel::Core
