/*
 * Brings a saved game whose numbers and array lengths may be out of range back to values the
 * economy can work with. `Sanitize` changes the state in place: first totals and array sizes, then
 * levels, recipes and managers, and last the stations, whose batches also claim room in the
 * recipes' stocks. `RebuildLots` matches the priced lots to those settled counts through
 * `NormalizeLots`, so it relies on `Sanitize` having run before it.
 */
#include <algorithm>
#include <array>
#include <numeric>

#include "Base/Time.h"
#include "Core/Bounds.h"
#include "Core/Economy.h"
#include "Core/Lots.h"

namespace Quorvel::Core {
namespace {

constexpr double SlowestCycleSpeed = 0.2625;
constexpr double FastestCycleSpeed = 1.5;
constexpr int LargestBatch = 128;

void SanitizeTotals(SaveState& state) {
    for (double* gold : {&state.gold, &state.lifetimeGold, &state.runGoldEarned}) *gold = BoundGold(*gold);
    for (int* count : {&state.completedOrders, &state.orderSequence, &state.essence, &state.totalSold}) {
        *count = BoundCount(*count);
    }
    state.tutorialStep = ClampInt(state.tutorialStep, 0, SaveState::TourCompleteStep);
    // Only finishing the tour opens a shop, so a closed one must be able to take it again.
    if (!state.shopOpened && state.tutorialStep == SaveState::TourCompleteStep) state.tutorialStep = 0;
    // The cursor is used directly as an index into the order slots when sold units are credited,
    // so it must name a real slot.
    state.orderCreditCursor = ClampInt(state.orderCreditCursor, 0, Catalogue::OrderSlotCount - 1);
    state.renovations = ClampInt(state.renovations, 0, Catalogue::MaxRenovations);
    // The type is spelled out because the literal 0 is an int, and `std::clamp` could not deduce
    // one type from both.
    state.lastSavedUtcTicks = std::clamp<UtcTicks>(state.lastSavedUtcTicks, 0, MaxUtcTicks);
}

void SanitizeLevels(SaveState& state) {
    state.counter.level = ClampInt(state.counter.level, 1, Catalogue::MaxCounterLevel);
    for (int room = 0; room < Catalogue::RoomCount; ++room) {
        int& level = state.roomProcessors[room].level;
        level = ClampInt(level, 1, Catalogue::MaxLevel);
        // A delivery team has no level of its own: it takes its room's, whatever was stored for
        // it.
        state.deliveries[room].level = level;
    }
}

// Without a hired manager both timers are 0, so neither an effect nor a cooldown outlives the
// hiring.
void SanitizeManager(ManagerState& manager, const ManagerDefinition& definition) {
    manager.activeRemaining = manager.hired ? Clamp(manager.activeRemaining, 0, definition.duration) : 0;
    manager.cooldownRemaining = manager.hired ? Clamp(manager.cooldownRemaining, 0, definition.cooldown) : 0;
}

void SanitizeJobSettings(StationState& station) {
    station.cursor = ClampInt(station.cursor, 0, Catalogue::RecipeCount - 1);
    station.progress = Clamp(station.progress, 0, 1);
    station.tapCooldown = Clamp(station.tapCooldown, 0, Catalogue::TapCooldownSeconds);
    // A speed that is no usable number becomes the neutral 1, not the nearest limit: 0 gives 1,
    // while 0.1 gives 0.2625 and 9 gives 1.5.
    const bool hasSpeed = Finite(station.cycleSpeed) && station.cycleSpeed > 0;
    station.cycleSpeed = hasSpeed ? Clamp(station.cycleSpeed, SlowestCycleSpeed, FastestCycleSpeed) : 1;
    station.batchCapacity = ClampInt(station.batchCapacity, 0, LargestBatch);
}

/// Units on their way into a stock need room in it. They come first, but can never exceed it on their own.
void FitIntoStock(int& incoming, int& stock, int capacity) {
    // With room for 10, 4 incoming units cut a stock of 9 to 6, and 12 incoming become 10 and
    // leave a stock of 0.
    incoming = std::min(incoming, capacity);
    stock = std::min(stock, capacity - incoming);
}

// `stock` picks the field to copy. The array has a fixed length, so `recipes` may not be longer
// than `RecipeCount`.
std::array<int, Catalogue::RecipeCount> StockCounts(const SaveState& state, int RecipeState::*stock) {
    std::array<int, Catalogue::RecipeCount> counts{};
    std::ranges::transform(state.recipes, counts.begin(), stock);
    return counts;
}

}  // namespace

void Economy::Sanitize() {
    SaveState& state = *state_;
    // Migration must be done by now: the old station and the stored schema number are both lost
    // here.
    state.processor.reset();
    state.schemaVersion = SchemaVersion;
    SanitizeTotals(state);

    // The loops below index up to these fixed counts. Surplus entries are dropped and absent ones
    // start from their defaults, so an added recipe is locked and at level 1.
    state.recipes.resize(RecipeCount);
    state.managers.resize(ManagerCount);
    state.claimedGoals.resize(GoalCount);
    state.roomProcessors.resize(RoomCount);
    state.deliveries.resize(RoomCount);

    // Levels decide capacities, and unlocked recipes decide what a batch may hold.
    SanitizeLevels(state);
    for (int recipe = 0; recipe < RecipeCount; ++recipe) SanitizeRecipe(recipe);
    for (int manager = 0; manager < ManagerCount; ++manager) {
        SanitizeManager(state.managers[manager], ManagerDefinitions[manager]);
    }
    // Stations come after recipes because fitting a batch may lower a stock that `SanitizeRecipe`
    // has just bounded.
    for (int room = 0; room < RoomCount; ++room) {
        SanitizeStation(state.roomProcessors[room], StationKind::Crafting, room);
        SanitizeStation(state.deliveries[room], StationKind::Delivery, room);
    }
    SanitizeStation(state.counter, StationKind::Counter, -1);
}

void Economy::SanitizeRecipe(int index) {
    RecipeState& recipe = state_->recipes[index];
    // A prerequisite has a lower index and is settled already, so a lock cascades down its chain in one pass.
    recipe.unlocked = index == 0 || (recipe.unlocked && IsRecipeUnlocked(PrerequisiteForLocation(index)));
    // A locked recipe loses its level, stock and progress, but keeps its research and its lifetime
    // totals.
    if (!recipe.unlocked) {
        recipe.level = 1;
        recipe.raw = recipe.ready = recipe.finished = 0;
        recipe.progress = 0;
    }
    recipe.level = ClampInt(recipe.level, 1, MaxLevel);
    recipe.researchLevel = ClampInt(recipe.researchLevel, 0, MaxResearchLevel);
    recipe.raw = ClampInt(recipe.raw, 0, RawCapacity(index));
    recipe.ready = ClampInt(recipe.ready, 0, ReadyCapacity(index));
    recipe.finished = ClampInt(recipe.finished, 0, FinishedCapacity(index));
    recipe.progress = Clamp(recipe.progress, 0, 1);
    recipe.tapCooldown = Clamp(recipe.tapCooldown, 0, TapCooldownSeconds);
    for (int* total : {&recipe.totalProduced, &recipe.totalCrafted, &recipe.totalSold}) *total = BoundCount(*total);
}

void Economy::SanitizeStation(StationState& station, StationKind kind, int room) {
    SanitizeJobSettings(station);
    station.batch.resize(RecipeCount);

    const bool isCounter = kind == StationKind::Counter;
    // A job keeps the size it was started with, even if the station's level would now give a
    // smaller batch.
    int allowance =
        std::max(station.batchCapacity, isCounter ? CounterBatchSize(station.level) : BatchSize(station.level));
    // The allowance is shared out in index order, so later recipes lose units first: with 10
    // allowed, batches of 6 and 7 become 6 and 4.
    for (int index = 0; index < RecipeCount; ++index) {
        RecipeState& recipe = state_->recipes[index];
        int& units = station.batch[index];
        const bool belongs = recipe.unlocked && (isCounter || RoomForRecipe(index) == room);
        units = belongs ? ClampInt(units, 0, allowance) : 0;
        // This may shrink `units`, so it must come before the subtraction below. Units already at
        // the counter have left the shelf and need no room.
        if (kind == StationKind::Crafting) FitIntoStock(units, recipe.ready, ReadyCapacity(index));
        if (kind == StationKind::Delivery) FitIntoStock(units, recipe.finished, FinishedCapacity(index));
        allowance -= units;
    }

    // Counted only after the trimming, since a batch may have been cut to nothing. An idle station
    // keeps neither progress nor a reserved payment.
    const bool busy = BatchTotal(station) > 0;
    station.reservedValue = isCounter && busy ? BoundGold(station.reservedValue) : 0;
    if (!busy) station.progress = 0;
}

void Economy::RebuildLots() {
    // Any negative total tells `NormalizeLots` that no sum is known, so units without a lot get a
    // price by recipe.
    constexpr double NoTotal = -1;
    SaveState& state = *state_;
    state.readyLots = NormalizeLots(state.readyLots, StockCounts(state, &RecipeState::ready), NoTotal);
    state.shopLots = NormalizeLots(state.shopLots, StockCounts(state, &RecipeState::finished), NoTotal);
    for (int room = 0; room < RoomCount; ++room) {
        for (StationState* team : {&state.roomProcessors[room], &state.deliveries[room]}) {
            team->cargo = NormalizeLots(team->cargo, team->batch, NoTotal);
        }
    }
    // The payment for this job is already fixed, so units without a lot share whatever part of it
    // the priced lots leave over.
    state.counter.cargo = NormalizeLots(state.counter.cargo, state.counter.batch, state.counter.reservedValue);
}

// Makes the lots of each recipe add up to its `desired` count. Earlier lots are kept first: for 5
// desired units, lots of 3 and 4 become 3 and 2, and a further lot is dropped. Units that no lot
// covers get a new one.
std::vector<ProductLot> Economy::NormalizeLots(std::span<const ProductLot> lots, std::span<const int> desired,
                                               double legacyTotal) const {
    std::vector<int> unpriced(desired.begin(), desired.end());
    unpriced.resize(RecipeCount);
    std::vector<ProductLot> result;
    result.reserve(RecipeCount);  // One lot of everything, so that ordinary play never grows the list.
    LotStock stock(result);       // A save may hold a great many lots, and merging each by a search would take long.
    for (ProductLot lot : lots) {
        // This check must precede the lookup in `unpriced`, which the recipe number indexes.
        if (!ValidRecipe(lot.recipe)) continue;
        lot.quantity = std::min(lot.quantity, unpriced[lot.recipe]);
        if (lot.quantity <= 0) continue;
        lot.location = LocationOrFirst(lot.location);
        lot.unitValue = BoundGold(lot.unitValue);
        stock.Add(lot);
        unpriced[lot.recipe] -= lot.quantity;
    }

    double priced = 0;
    for (const ProductLot& lot : result) priced += lot.unitValue * lot.quantity;
    // Starting from 0.0 sums in double, so large counts cannot overflow an int.
    const double missing = std::accumulate(unpriced.begin(), unpriced.end(), 0.0);
    // With a total of 100, lots worth 60 and 4 units missing, each gets 10. The inner limits
    // prevent a negative price when the lots exceed the total, and a division by zero when nothing
    // is missing.
    const double share = std::max(0.0, legacyTotal - priced) / std::max(1.0, missing);
    for (int recipe = 0; recipe < RecipeCount; ++recipe) {
        if (unpriced[recipe] <= 0) continue;
        const double unitValue = legacyTotal >= 0 ? share : LegacyUnpricedProductValue(recipe);
        // The fields left out keep their defaults, so these units count as not rare and as crafted
        // at location 0.
        stock.Add({.recipe = recipe, .quantity = unpriced[recipe], .unitValue = unitValue});
    }
    return result;
}

}  // namespace Quorvel::Core
