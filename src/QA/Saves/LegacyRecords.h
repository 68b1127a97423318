#pragma once

#include "Core/SaveState.h"

// The saves of schemas 2 to 4. They exist to write JSON with exactly the keys that those had.

namespace Quorvel::QA {

/// The catalogue of schemas 2 and 3.
inline constexpr int FirstRecipeCount = 6;
/// When every fixture says it was saved.
inline constexpr std::int64_t FixtureSavedAt = 638'900'000'000'000'000;

/// Schema 2: goods went straight to the shelf, so none are `ready`.
struct LegacyRecipe {
    bool unlocked = false;
    int level = 0;
    int researchLevel = 0;
    int raw = 0;
    int finished = 0;
    int totalProduced = 0;
    int totalCrafted = 0;
    int totalSold = 0;
    double progress = 0;
    double tapCooldown = 0;
};
BOOST_DESCRIBE_STRUCT(LegacyRecipe, (),
                      (unlocked, level, researchLevel, raw, finished, totalProduced, totalCrafted, totalSold, progress,
                       tapCooldown))

/// Schemas 2 to 4: a job had no capacity, speed or cargo of its own.
struct LegacyStation {
    int level = 1;
    int cursor = 0;
    double progress = 0;
    double tapCooldown = 0;
    double reservedValue = 0;
    std::vector<int> batch = std::vector<int>(FirstRecipeCount);
};
BOOST_DESCRIBE_STRUCT(LegacyStation, (), (level, cursor, progress, tapCooldown, reservedValue, batch))

/// Schema 2: one crafting station served the whole shop. A new one is the fixture, but for its recipes.
struct LegacySave {
    int schemaVersion = 2;
    double gold = 12345;
    double lifetimeGold = 45678;
    double runGoldEarned = 2345;
    int essence = 17;
    int totalSold = 1500;
    int renovations = 2;
    int tutorialStep = 7;
    std::int64_t lastSavedUtcTicks = FixtureSavedAt;
    std::vector<LegacyRecipe> recipes = std::vector<LegacyRecipe>(FirstRecipeCount);
    LegacyStation processor{
        .level = 50, .cursor = 4, .progress = 0.375, .tapCooldown = 0.125, .batch = {2, 0, 0, 0, 3, 1}};
    LegacyStation counter{
        .level = 10, .cursor = 2, .progress = 0.25, .reservedValue = 123, .batch = {0, 0, 2, 0, 0, 0}};
    std::vector<Core::ManagerState> managers{{true, 13, 73}, {false, 0, 0}, {true, 0, 0}};
    std::vector<bool> claimedGoals{true, false, false, true, false, false, false, false};
};
BOOST_DESCRIBE_STRUCT(LegacySave, (),
                      (schemaVersion, gold, lifetimeGold, runGoldEarned, essence, totalSold, renovations, tutorialStep,
                       lastSavedUtcTicks, recipes, processor, counter, managers, claimedGoals))

/// Schema 3: rooms, but no orders.
struct LegacyRoomSave {
    int schemaVersion = 0;
    double gold = 0;
    double lifetimeGold = 0;
    double runGoldEarned = 0;
    int essence = 0;
    int totalSold = 0;
    int renovations = 0;
    int tutorialStep = 0;
    std::int64_t lastSavedUtcTicks = 0;
    std::vector<Core::RecipeState> recipes;
    std::vector<LegacyStation> roomProcessors;
    std::vector<LegacyStation> deliveries;
    LegacyStation counter;
    std::vector<Core::ManagerState> managers;
    std::vector<bool> claimedGoals;
};
BOOST_DESCRIBE_STRUCT(LegacyRoomSave, (),
                      (schemaVersion, gold, lifetimeGold, runGoldEarned, essence, totalSold, renovations, tutorialStep,
                       lastSavedUtcTicks, recipes, roomProcessors, deliveries, counter, managers, claimedGoals))

/// Schema 4: orders, but no workshops or boutique. Its field list puts the keys in the order they were written in.
struct LegacyOrderSave : LegacyRoomSave {
    LegacyOrderSave() { schemaVersion = 4; }

    int completedOrders = 0;
    int orderSequence = 0;
    int orderCreditCursor = 0;
    std::vector<Core::CustomerOrderState> orders;
};
BOOST_DESCRIBE_STRUCT(LegacyOrderSave, (),
                      (schemaVersion, gold, lifetimeGold, runGoldEarned, essence, totalSold, renovations, tutorialStep,
                       completedOrders, orderSequence, orderCreditCursor, lastSavedUtcTicks, recipes, roomProcessors,
                       deliveries, counter, managers, claimedGoals, orders))

}  // namespace Quorvel::QA
