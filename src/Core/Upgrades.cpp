/*
 * Prices and sells station upgrades and recipe unlocks. An upgrade is first worked out as a quote,
 * which changes nothing, and `Purchase` then takes the gold and writes the new level from that
 * quote. Each upgrade call makes its quote afresh, so the price always fits the current level and
 * gold.
 */
#include <algorithm>
#include <cmath>

#include "Core/Bounds.h"
#include "Core/Economy.h"
#include "Core/Growth.h"

namespace Quorvel::Core {
namespace {

constexpr double MaxCost = 1e13;
constexpr double CraftingUpgradeBase = 25;
constexpr double CounterUpgradeBase = 30;

}  // namespace

double Economy::UpgradeCost(double basis, int level) const {
    level = ClampInt(level, 1, MaxCounterLevel);  // The levels that a station can stand at, which the powers cover.
    // Up to `LateLevel` only the early factor moves with the level; beyond it the early factor
    // stays at its last entry and the late one takes over.
    const double early = UpgradeGrowthPowers[std::min(level, LateLevel) - 1];
    const double late = LateUpgradeGrowthPowers[std::max(level, LateLevel) - LateLevel];
    return std::min(MaxCost, std::ceil(LocationUpgradeMultiplier() * basis * early * late));
}

template <typename Rate>
UpgradeQuote Economy::Quote(int level, double basis, int requested, Rate rate, int maximum) const {
    // The next cost is filled in even when it cannot be paid, and is 0 once the level is at its
    // maximum.
    UpgradeQuote quote{
        .levelAfter = level, .nextCost = level < maximum ? UpgradeCost(basis, level) : 0, .rateBefore = rate(level)};
    const int wanted = requested == AllAffordable ? maximum : requested;
    while (IsShopOpen() && quote.count < wanted && quote.levelAfter < maximum) {
        const double total = quote.cost + UpgradeCost(basis, quote.levelAfter);
        // A request is filled as far as the gold goes. With 100 gold and levels at 30, 35 and 40,
        // the total reaches 65, the third would make it 105, and the quote stops at two levels.
        if (total > state_->gold) break;
        quote.cost = total;
        ++quote.count;
        ++quote.levelAfter;
    }
    quote.rateAfter = rate(quote.levelAfter);
    return quote;
}

UpgradeQuote Economy::QuoteProducer(int recipe, int requested) const {
    if (!IsRecipeUnlocked(recipe)) return {};
    const auto rate = [&](int level) { return ProducerRateAt(recipe, level); };
    return Quote(state_->recipes[recipe].level, Recipes[recipe].upgradeBase, requested, rate, MaxLevel);
}

UpgradeQuote Economy::QuoteRoomProcessor(int room, int requested) const {
    if (!IsRoomOpen(room)) return {};
    const auto rate = [&](int level) { return ProcessingRateAt(room, level); };
    return Quote(state_->roomProcessors[room].level, CraftingUpgradeBase, requested, rate, MaxLevel);
}

UpgradeQuote Economy::QuoteCounter(int requested) const {
    const auto rate = [&](int level) { return StationRateAt(Department::Retail, level); };
    return Quote(state_->counter.level, CounterUpgradeBase, requested, rate, MaxCounterLevel);
}

// `level` refers into the saved state, so writing it is the upgrade itself. An empty quote is
// refused here, which is how locked recipes and closed rooms are turned down.
bool Economy::Purchase(const UpgradeQuote& quote, int& level) {
    if (quote.count == 0) return false;
    state_->gold -= quote.cost;
    level = quote.levelAfter;
    return true;
}

bool Economy::UpgradeProducer(int recipe, int requested) {
    // The index is checked first because the level is looked up as an argument, whatever the quote
    // says.
    return ValidRecipe(recipe) && Purchase(QuoteProducer(recipe, requested), state_->recipes[recipe].level);
}

bool Economy::UpgradeRoomProcessor(int room, int requested) {
    if (!ValidRoom(room)) return false;
    int& level = state_->roomProcessors[room].level;
    if (!Purchase(QuoteRoomProcessor(room, requested), level)) return false;
    // Deliveries have no upgrade of their own here; their level follows the room's processor.
    state_->deliveries[room].level = level;
    return true;
}

bool Economy::UpgradeCounter(int requested) {
    return Purchase(QuoteCounter(requested), state_->counter.level);
}

double Economy::RecipeUnlockCost(int recipe) const {
    return ValidRecipe(recipe) ? std::min(MaxCost, Recipes[recipe].unlockCost * LocationUpgradeMultiplier()) : 0;
}

bool Economy::CanUnlockRecipe(int recipe) const {
    if (!IsShopOpen() || !IsRecipeOffered(recipe) || IsRecipeUnlocked(recipe)) return false;
    const int prerequisite = PrerequisiteForLocation(recipe);
    // The sales that count are those of the prerequisite, not of the recipe to be unlocked.
    return IsRecipeUnlocked(prerequisite) &&
           state_->recipes[prerequisite].totalSold >= Recipes[recipe].unlockSalesRequired &&
           state_->gold >= RecipeUnlockCost(recipe);
}

bool Economy::UnlockRecipe(int recipe) {
    if (!CanUnlockRecipe(recipe)) return false;
    state_->gold -= RecipeUnlockCost(recipe);
    state_->recipes[recipe].unlocked = true;
    return true;
}

}  // namespace Quorvel::Core
