/*
 * Sets what a unit of each recipe is worth and sells the research that raises it. ProductValue
 * joins base price, research, renovations and the earning factor, and CraftedValue adds the
 * factors of room, location and counter. ResearchRecipe spends essence on one level at a time.
 */
#include <algorithm>
#include <limits>

#include "Core/Bounds.h"
#include "Core/Economy.h"
#include "Core/Growth.h"

namespace Quorvel::Core {
namespace {

constexpr double ValuePerRenovation = 0.5;
constexpr double QualityValueMultiplier = 2;
constexpr double RareValueMultiplier = 3;
/// The recipes that are older than priced lots.
constexpr int LegacyRecipeCount = 8;

// Each renovation adds half of the base value, so three give 2.5.
double RenovationMultiplier(const SaveState& state) {
    return 1 + ValuePerRenovation * state.renovations;
}

}  // namespace

// Levels up to the soft cap use the early table alone, and those beyond it multiply in the
// advanced one. Three levels past the cap read entry 3 there.
double Economy::ResearchValueMultiplier(int level) {
    const int bounded = ClampInt(level, 0, MaxResearchLevel);
    const int early = std::min(bounded, ResearchSoftCapLevel);
    return EarlyResearchPowers[early] * AdvancedResearchPowers[bounded - early];
}

// A result of 1 means that nothing more can be gained.
double Economy::NextResearchMultiplier(int recipe) const {
    if (!ValidRecipe(recipe)) return 1;
    const int level = state_->recipes[recipe].researchLevel;
    if (level >= MaxResearchLevel) return 1;
    return level < ResearchSoftCapLevel ? EarlyResearchMultiplier : AdvancedResearchMultiplier;
}

double Economy::ProductValue(int recipe) const {
    if (!ValidRecipe(recipe)) return 0;
    return Recipes[recipe].basePrice * ResearchValueMultiplier(state_->recipes[recipe].researchLevel) *
           RenovationMultiplier(*state_) * GoldEarningMultiplier;
}

// Quality and a rare recipe stack, which makes 2 * 3 = 6 times the value.
double Economy::CraftedValue(int recipe) const {
    const int room = RoomForRecipe(recipe);
    double value = ProductValue(recipe);
    if (GetSpecialization(room) == WorkshopSpecialization::Quality) value *= QualityValueMultiplier;
    if (IsRareRecipeSelected(room)) value *= RareValueMultiplier;
    return LocationValueMultiplier() * value * CounterStockValueMultiplier();
}

double Economy::LegacyUnpricedProductValue(int recipe) const {
    if (recipe < 0 || recipe >= LegacyRecipeCount) return ProductValue(recipe);
    // What such units were worth when they were made: no earning multiplier and no soft cap on research.
    const int level = ClampInt(state_->recipes[recipe].researchLevel, 0, MaxResearchLevel);
    // Reads the early table up to MaxResearchLevel, so it must reach past the soft cap.
    return Recipes[recipe].basePrice * EarlyResearchPowers[level] * RenovationMultiplier(*state_);
}

// Level 0 costs 1 and level 4 costs 9.
int Economy::ResearchCost(int recipe) const {
    return ValidRecipe(recipe) ? 2 * state_->recipes[recipe].researchLevel + 1 : std::numeric_limits<int>::max();
}

bool Economy::CanResearchRecipe(int recipe) const {
    return IsShopOpen() && IsRecipeUnlocked(recipe) && state_->recipes[recipe].researchLevel < MaxResearchLevel &&
           state_->essence >= ResearchCost(recipe);
}

bool Economy::ResearchRecipe(int recipe) {
    if (!CanResearchRecipe(recipe)) return false;
    // Paid before the level rises, as the cost is worked out from the current level.
    state_->essence -= ResearchCost(recipe);
    ++state_->recipes[recipe].researchLevel;
    return true;
}

}  // namespace Quorvel::Core
