/*
 * Measures progress towards the goals, puts it into words and pays out rewards. A goal's number
 * picks its row in Conditions, its reward in Goals and its flag in claimedGoals, so the three must
 * keep the same order. Conditions are worked out afresh from the current state at each call, and
 * only ClaimGoal changes anything.
 */
#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "Core/Bounds.h"
#include "Core/Economy.h"

namespace Quorvel::Core {
namespace {

/// How far a goal has come. Goals are polled every frame, so the text is only put together when it is asked for.
struct GoalStatus {
    int count = 0;
    // One is enough for the goals that set no target, the unlocks and the manager.
    int target = 1;
    const char* unit = nullptr;
    bool showsSurplus = false;
    const char* whileLocked = nullptr;  // Set for an unlock, which is told in words instead of numbers.

    bool Met() const { return count >= target; }
    std::string Text() const {
        // An unlock has no unit, so it must return before the formatting below.
        if (whileLocked) return Met() ? "Ready" : whileLocked;
        // With 40 sold of 25 this gives "25 / 25 sold", but three managers show as "3 / 1
        // manager".
        return fmt::format("{} / {} {}", showsSurplus ? count : std::min(count, target), target, unit);
    }
};

GoalStatus Unlock(const Economy& game, int recipe, const char* whileLocked) {
    return {.count = game.State().recipes[recipe].unlocked ? 1 : 0, .whileLocked = whileLocked};
}

int HighestLevel(const Economy& game) {
    // Reads as at least 1, even if every recipe's level is lower.
    return std::max(1, std::ranges::max(game.State().recipes, {}, &RecipeState::level).level);
}

int ResearchLevels(const Economy& game) {
    int levels = 0;
    for (const RecipeState& recipe : game.State().recipes) levels += recipe.researchLevel;
    return levels;
}

/// One row for each of `Catalogue::Goals`.
constexpr std::array<GoalStatus (*)(const Economy&), Catalogue::GoalCount> Conditions{
    [](const Economy& game) {
        return GoalStatus{game.State().totalSold, 25, "sold"};
    },
    [](const Economy& game) {
        return GoalStatus{HighestLevel(game), 10, "levels"};
    },
    [](const Economy& game) { return Unlock(game, 1, "Torchcap locked"); },
    [](const Economy& game) {
        return GoalStatus{.count = game.CountManagers(), .unit = "manager", .showsSurplus = true};
    },
    [](const Economy& game) { return Unlock(game, 3, "Stardust locked"); },
    [](const Economy& game) {
        return GoalStatus{ResearchLevels(game), 3, "research levels"};
    },
    [](const Economy& game) {
        // The target follows the number of recipes on offer instead of being fixed.
        return GoalStatus{game.CountUnlocked(), game.OfferedRecipeCount(), "recipes"};
    },
    [](const Economy& game) {
        return GoalStatus{game.State().renovations, 1, "renovation"};
    },
};

bool ValidGoal(int goal) {
    return goal >= 0 && goal < Catalogue::GoalCount;
}

}  // namespace

bool Economy::IsGoalReady(int goal) const {
    // The range check must stay ahead of the two lookups by goal.
    return IsShopOpen() && ValidGoal(goal) && !state_->claimedGoals[goal] && Conditions[goal](*this).Met();
}

// Does not ask whether the shop is open, so a goal can read "Ready" here while IsGoalReady is
// false.
std::string Economy::GoalProgress(int goal) const {
    if (!ValidGoal(goal)) return {};
    return state_->claimedGoals[goal] ? "Claimed" : Conditions[goal](*this).Text();
}

bool Economy::ClaimGoal(int goal) {
    // Checks readiness itself, and the flag set below makes a second claim fail, so a reward is
    // added once.
    if (!IsGoalReady(goal)) return false;
    state_->claimedGoals[goal] = true;
    state_->gold = AddGold(state_->gold, Goals[goal].goldReward);
    state_->essence = Add(state_->essence, Goals[goal].essenceReward);
    return true;
}

}  // namespace Quorvel::Core
