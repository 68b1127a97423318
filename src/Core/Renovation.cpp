/*
 * Ends the run of the active shop in return for one more renovation, which raises ProductValue.
 * Renovate works on a copy of the save, resets it, raises the count and only then calls
 * Initialize.
 */
#include "Core/Economy.h"

namespace Quorvel::Core {
namespace {

constexpr double FirstRenovationGold = 50'000;

/// Puts the gold and the active shop back to their first day. Research, hiring and workshop choices stay.
void StartShopAfresh(SaveState& state) {
    const SaveState fresh;
    state.gold = fresh.gold;
    state.runGoldEarned = fresh.runGoldEarned;
    state.roomProcessors = fresh.roomProcessors;
    state.deliveries = fresh.deliveries;
    state.counter = fresh.counter;
    state.orders = fresh.orders;
    state.readyLots = fresh.readyLots;
    state.shopLots = fresh.shopLots;
    for (int index = 0; index < Catalogue::RecipeCount; ++index) {
        RecipeState& recipe = state.recipes[index];
        // Fields not named here fall back to their defaults, so one that should outlast a
        // renovation must be named.
        recipe = {.unlocked = fresh.recipes[index].unlocked, .researchLevel = recipe.researchLevel};
    }
    for (ManagerState& manager : state.managers) manager = {.hired = manager.hired};
}

}  // namespace

// Grows with the square: 50,000 for the first renovation and 450,000 for the third.
double Economy::RenovationRequirement() const {
    const double next = state_->renovations + 1.0;
    return FirstRenovationGold * next * next;
}

bool Economy::CanRenovate() const {
    return IsShopOpen() && CountUnlocked() == OfferedRecipeCount() &&
           state_->runGoldEarned >= RenovationRequirement() && state_->renovations < MaxRenovations;
}

bool Economy::Renovate() {
    if (!CanRenovate()) return false;
    // Other holders of the old pointer keep the state from before the reset.
    state_ = std::make_shared<SaveState>(*state_);
    StartShopAfresh(*state_);
    ++state_->renovations;
    Initialize();
    return true;
}

}  // namespace Quorvel::Core
