/*
 * Brings saves of older schemas into the present layout. Migrate first decides from traces of play
 * whether the shop counts as opened, then splits the single crafting station of the oldest schema
 * among the rooms. The values are still unrepaired at this point, so the helpers compare them one
 * at a time instead of adding them up, and pass over numbers that are not finite.
 */
#include "Core/Migration.h"

#include <algorithm>
#include <functional>

#include "Core/Bounds.h"

namespace Quorvel::Core {
namespace {

bool FiniteAbove(double value, double floor) {
    return Finite(value) && value > floor;
}

bool HasWork(const StationState& station) {
    // Entry by entry: the sum of unrepaired entries could overflow or cancel out.
    return std::ranges::any_of(station.batch, [](int units) { return units > 0; });
}

// Level 1 is where a station starts, so only a higher level, progress, reserved value or waiting
// units count as a trace.
bool StationEstablished(const StationState& station) {
    return station.level > 1 || FiniteAbove(station.progress, 0) || FiniteAbove(station.reservedValue, 0) ||
           HasWork(station);
}

// Being unlocked is no trace here, since a new shop owns its first recipe. Taking the largest
// count rather than the sum avoids overflow.
bool RecipeEstablished(const RecipeState& recipe) {
    return recipe.level > 1 || FiniteAbove(recipe.progress, 0) ||
           std::max({recipe.researchLevel, recipe.raw, recipe.ready, recipe.finished, recipe.totalProduced,
                     recipe.totalCrafted, recipe.totalSold}) > 0;
}

/// A new shop already owns its first recipe and theme.
bool AnyButTheFirst(const auto& items, auto holds) {
    // The test for emptiness has to come first, as `begin() + 1` would lie past the end of an
    // empty list.
    return !items.empty() && std::ranges::any_of(items.begin() + 1, items.end(), holds);
}

/// Old saves have no opening flag, so any trace of play counts as an opened shop.
bool LegacyShopEstablished(const SaveState& state) {
    using std::ranges::any_of;
    // A new shop already holds the starting gold, so only more than that shows earnings.
    const bool hasEarned =
        std::max({state.totalSold, state.completedOrders, state.renovations, state.essence, state.gems}) > 0 ||
        FiniteAbove(state.gold, SaveState::StartingGold) || FiniteAbove(state.lifetimeGold, 0) ||
        FiniteAbove(state.runGoldEarned, 0);
    const bool hasWorked =
        AnyButTheFirst(state.recipes, &RecipeState::unlocked) || any_of(state.recipes, RecipeEstablished) ||
        (state.processor && StationEstablished(*state.processor)) || StationEstablished(state.counter) ||
        any_of(state.roomProcessors, StationEstablished) || any_of(state.deliveries, StationEstablished);
    const bool hasCollected =
        any_of(state.managers, &ManagerState::hired) || any_of(state.claimedGoals, std::identity{}) ||
        any_of(state.rareRecipes, std::identity{}) || AnyButTheFirst(state.ownedThemes, std::identity{}) ||
        FiniteAbove(state.boostRemaining, 0) || FiniteAbove(state.rewardCooldown, 0);
    return state.tutorialStep == SaveState::TourCompleteStep || hasEarned || hasWorked || hasCollected;
}

/// Gives each crafting room its share of the one station that used to serve the whole shop.
void SplitCraftingStation(SaveState& state) {
    // A save without the station is split as if it had a fresh one.
    const StationState old = state.processor.value_or(StationState{});
    state.roomProcessors.assign(Catalogue::RoomCount, {});
    state.deliveries.assign(Catalogue::RoomCount, {});
    for (int room = 0; room < Catalogue::RoomCount; ++room) {
        StationState& team = state.roomProcessors[room];
        if (room < EarlyRoomCount) {
            team.level = old.level;
            team.cursor = old.cursor;
            team.tapCooldown = old.tapCooldown;
        }
        for (const int recipe : Catalogue::RecipesInRoom(room)) {
            // The old batch may be shorter than today's list of recipes. Those beyond its end had
            // no units to pass on.
            if (recipe < std::ssize(old.batch)) team.batch[recipe] = old.batch[recipe];
        }
        // Progress belongs to a batch, so a room without units gets none. Rooms with work each
        // take over the full progress, not a part of it.
        if (HasWork(team)) team.progress = old.progress;
    }
}

}  // namespace

// Saves outside the range are left untouched. The schema number is not raised here, so a second
// call on the same state would split the old station again and overwrite the rooms' teams.
void Migrate(SaveState& state) {
    if (state.schemaVersion < SingleStationSchema || state.schemaVersion >= Catalogue::SchemaVersion) return;
    state.shopOpened = LegacyShopEstablished(state);
    if (state.schemaVersion == SingleStationSchema) SplitCraftingStation(state);
}

}  // namespace Quorvel::Core
