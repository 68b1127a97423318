/*
 * Loads a save of each schema from 2 to 5 through the session's reader and an economy, and
 * compares the result with an expected state. The schema 3 text is made from the schema 2 text,
 * the schema 4 text from the migrated schema 3 state, and the schema 5 state from the migrated
 * schema 4 one. A change to an early fixture therefore reaches the later ones. The expected states
 * are passed through Normalized, so both sides have had the economy's own repairs.
 */
#include "QA/Saves/SchemaMigrations.h"

#include <fmt/core.h>

#include <cmath>

#include "Base/Json.h"
#include "Core/SaveJson.h"
#include "QA/Harness/StateChecks.h"
#include "QA/Saves/FeatureMigrations.h"
#include "QA/Saves/FixtureFile.h"
#include "QA/Saves/LegacyRecords.h"
#include "QA/Saves/LegacyShops.h"
#include "QA/Saves/SaveFallback.h"

// One shop is handed down the schemas: each fixture is made from the one before it.

namespace Quorvel::QA {
namespace {

using Core::Economy;
using Core::SaveState;
using Core::SaveStateFromJson;

// Later rooms and managers are absent from the old fixtures, and have to be supplied by the
// migration.
constexpr int FirstRoomCount = 3;
constexpr int FirstManagerCount = 3;

// The values grow with the recipe's index, so that a mix-up between products shows. Recipe 3 gets
// level 5, 8 raw, 10 finished and progress 0.375. Fields not set here keep the defaults of
// LegacySave, whose two stations already hold work.
std::string Schema2Json() {
    LegacySave save;
    for (int recipe = 0; recipe < FirstRecipeCount; ++recipe) {
        save.recipes[recipe] = {.unlocked = true,
                                .level = recipe + 2,
                                .researchLevel = recipe,
                                .raw = recipe + 5,
                                .finished = recipe + 7,
                                .totalProduced = recipe + 100,
                                .totalCrafted = recipe + 80,
                                .totalSold = recipe + 60,
                                .progress = recipe * 0.125,
                                .tapCooldown = 0.125};
    }
    return ToJson(save);
}

std::string Schema3Json(const std::string& schema2) {
    constexpr std::array Levels{10, 25, 50};
    constexpr std::array Cursors{0, 4, 5};
    // Reads the schema 2 text into the schema 3 record. Fields with the same name carry over, the
    // single processor has no place in the record, and the rooms stay empty until the loop below
    // fills them.
    auto save = FromJson<LegacyRoomSave>(schema2);
    save.schemaVersion = 3;
    // Schema 2 had no such field, so it is filled here to give the migration ready stock to
    // preserve.
    for (int recipe = 0; recipe < FirstRecipeCount; ++recipe) save.recipes[recipe].ready = recipe + 2;
    for (int room = 0; room < FirstRoomCount; ++room) {
        const int cursor = Cursors[room];
        LegacyStation team{
            .level = Levels[room], .cursor = cursor, .progress = 0.25 + room * 0.125, .tapCooldown = 0.125};
        // The cursor also picks the product in work, and must stay below the batch's six entries.
        // Room 1 has level 25, cursor 4, progress 0.375 and three units of recipe 4.
        team.batch[cursor] = room + 2;
        save.roomProcessors.push_back(team);
        LegacyStation delivery{.level = Levels[room], .cursor = cursor, .progress = 0.375};
        delivery.batch[cursor] = 1;
        save.deliveries.push_back(delivery);
    }
    return ToJson(save);
}

// Reading the current JSON into the older record and writing it again leaves just the keys that
// the record lists. What the record shares with today's state keeps its migrated value.
std::string Schema4Json(const SaveState& migratedRooms) {
    auto save = FromJson<LegacyOrderSave>(Core::ToCompactJson(migratedRooms));
    save.schemaVersion = 4;
    save.recipes.resize(LegacyRecipeCount);
    // StationsOf gives pointers into the save, so the resize acts on its own batches. They must
    // match the eight recipes.
    for (LegacyStation* station : StationsOf(save)) station->batch.resize(LegacyRecipeCount);
    save.managers.resize(FirstManagerCount);
    // These three differ from what a fresh migration gives, and CheckSchema4 looks for the same
    // numbers.
    save.orderCreditCursor = 2;
    save.completedOrders = 7;
    save.orderSequence = 27;
    // Integer division leaves the order partly filled. A quantity of 7 becomes 3 delivered, and
    // the smallest new order, of 3, still has 1.
    for (Core::CustomerOrderState& order : save.orders) order.delivered = order.quantity / 2;
    return ToJson(save);
}

// Built as a current state, not through an older record, and cut back to three managers and eight
// products. CheckSchema5 removes the opening flag when it writes the JSON.
SaveState Schema5State(const SaveState& migratedOrders) {
    SaveState state = Snapshot(migratedOrders);
    state.schemaVersion = 5;
    state.managers.resize(FirstManagerCount);
    // Throws if a later product already has stock or sales, so the shop handed down must not have
    // used any.
    TrimToLegacyEight(state);
    // Wallet, theme, timers and workshop get values other than those the schema 4 migration left,
    // so that losing one of them would show.
    state.gems = 231;
    state.ownedThemes[3] = true;
    // The active theme is the one just marked as owned, so that the two fields agree.
    state.activeTheme = 3;
    state.boostRemaining = 120.5;
    state.rewardCooldown = 245.25;
    state.workshops[0] = {.specialization = Core::WorkshopSpecialization::Quality, .rareRecipeSelected = true};
    return state;
}

/// The schema 2 fixture with its one crafting job shared out by hand among the first rooms.
SaveState ExpectedFromSchema2(const std::string& json) {
    SaveState expected = SaveStateFromJson(json);
    // Copied before the widening, which clears the single processor.
    const std::vector<int> job = expected.processor.value().batch;
    ExpandExpectedLegacy(expected);
    for (int room = 0; room < FirstRoomCount; ++room) {
        // These are the processor values of LegacySave, repeated for each of the first rooms. The
        // delivery teams take over the level and no work.
        expected.roomProcessors[room] = {.level = 50, .cursor = 4, .progress = 0.375, .tapCooldown = 0.125};
        expected.deliveries[room] = {.level = 50};
    }
    for (int recipe = 0; recipe < FirstRecipeCount; ++recipe) {
        // The job {2, 0, 0, 0, 3, 1} puts two units of recipe 0, three of recipe 4 and one of
        // recipe 5 into the rooms that make them. Nothing is doubled, as each recipe goes to one
        // room.
        expected.roomProcessors[Economy::RoomForRecipe(recipe)].batch[recipe] = job[recipe];
    }
    return Normalized(expected);
}

bool IsFreshOrder(const Economy& game, const Core::CustomerOrderState& order) {
    // The limits belong to the higher step: 19 units earn 1, 20 to 49 earn 2, and 50 or more earn
    // 3.
    const int essence = order.quantity < 20 ? 1 : order.quantity < 50 ? 2 : 3;
    // The range is tested before the recipe is used as an index. The gold is half the value of the
    // goods, rounded up: three units worth 7.5 each give 11.25, and so 12.
    return order.recipe >= 0 && order.recipe < FirstRecipeCount && game.State().recipes[order.recipe].unlocked &&
           order.quantity >= 3 && order.quantity <= 120 && order.delivered == 0 &&
           order.goldReward == std::ceil(game.ProductValue(order.recipe) * order.quantity * 0.5) &&
           order.essenceReward == essence && !order.customer.empty();
}

void CheckNewMigratedOrders(RuntimeSmoke& run, const SaveState& migrated) {
    run.Require(migrated.orders.size() == 5 && migrated.completedOrders == 0 && migrated.orderSequence == 5 &&
                    migrated.orderCreditCursor == 0,
                "Legacy migration starts five new order identities without claiming historical rewards.");
    // An economy over a copy supplies the product values that the rewards are checked against, and
    // leaves the migrated state as it was.
    const Economy game(Snapshot(migrated));
    for (int slot = 0; slot < Economy::OrderSlotCount; ++slot) {
        const Core::CustomerOrderState& order = migrated.orders[slot];
        // Identities start at 1, so slot 0 holds order 1 and the sequence stands at 5 after the
        // last slot.
        run.Require(order.id == slot + 1 && IsFreshOrder(game, order),
                    fmt::format("Migrated order {} targets unlocked stock, has its correct reward and begins with zero "
                                "retrospective credit.",
                                slot));
    }
}

// Each of the next three gives the state that its fixture migrates to.

SaveState CheckSchema2(RuntimeSmoke& run, const std::string& json) {
    const FixtureFile file(run, "legacy-v2-save-fixture.json", json);
    // The text is still that of schema 2 and just its label says 4, so a reader that trusted the
    // label without looking at the arrays would accept it.
    run.Require(FixtureFile(run, "incomplete-v4-save-fixture.json", Relabelled(json, 2, 4)).IsRejected(),
                "The actual save reader rejects v4 data missing its expanded recipe, crafting and delivery arrays.");

    // Copied into a value, because the economy that holds it is gone at the end of this statement.
    SaveState migrated = file.Load().State();
    run.Require(migrated.schemaVersion == 7 && !migrated.processor && migrated.recipes.size() == 20 &&
                    migrated.roomProcessors.size() == 5 && migrated.deliveries.size() == 5 &&
                    migrated.managers.size() == 10,
                "The actual save reader and economy migrate a six-recipe v2 fixture to the complete v7 structure.");
    RequireSerializedState(
        run, ExpectedFromSchema2(json), migrated,
        "V2 migration preserves prior fields, splits in-flight work, and creates normal product lots "
        "at their saved value.");
    CheckNewMigratedOrders(run, migrated);

    // The migrated state is saved and loaded once more. A second pass through the economy must
    // find nothing left to change.
    const FixtureFile saved(run, "migrated-v2-to-v7-save-fixture.json", Core::ToCompactJson(migrated));
    RequireSerializedState(run, migrated, saved.Load().State(),
                           "The actual save reader restores every field of the migrated v7 fixture.");
    run.Require(file.IsUnchanged(),
                "Migrating and restoring fixtures leaves the original v2 save bytes and modification time unchanged.");
    return migrated;
}

SaveState CheckSchema3(RuntimeSmoke& run, const std::string& json) {
    const FixtureFile file(run, "legacy-v3-save-fixture.json", json);
    SaveState migrated = file.Load().State();
    SaveState expected = SaveStateFromJson(json);
    // Widening is enough here: schema 3 already kept its work by room, so no job has to be shared
    // out as for schema 2.
    ExpandExpectedLegacy(expected);
    RequireSerializedState(run, Normalized(expected), migrated,
                           "V3 migration preserves six products, ready stock, crafting jobs and shipments while adding "
                           "normal lot metadata.");
    CheckNewMigratedOrders(run, migrated);
    run.Require(file.IsUnchanged(),
                "Reading and migrating the v3 fixture preserves its original bytes and modification time.");
    return migrated;
}

SaveState CheckSchema4(RuntimeSmoke& run, const std::string& json) {
    const FixtureFile file(run, "legacy-v4-save-fixture.json", json);
    // Kept by name because the state below is read through it, and because it answers the
    // questions about rare recipes.
    const Economy game = file.Load();
    const SaveState& migrated = game.State();
    // No widening by hand this time, so both sides get their missing entries from the economy. The
    // named values below are checked on their own for that reason.
    RequireSerializedState(run, Normalized(SaveStateFromJson(json)), migrated,
                           "V4 migration preserves orders, counters, all stock and reserved prices while initializing "
                           "complete workshop and commerce fields.");
    // Seven completed orders are enough for the first two rare recipes and not for the third.
    run.Require(migrated.completedOrders == 7 && migrated.orderSequence == 27 && migrated.orderCreditCursor == 2 &&
                    game.IsRareRecipeUnlocked(0) && game.IsRareRecipeUnlocked(1) && !game.IsRareRecipeUnlocked(2) &&
                    migrated.gems == 0 && migrated.activeTheme == 0 && migrated.ownedThemes[0],
                "Prior order claims unlock their learned recipes without granting retrospective gems or purchases.");
    run.Require(file.IsUnchanged(),
                "V4 migration leaves the original order save bytes and modification time unchanged.");
    return migrated;
}

void CheckSchema5(RuntimeSmoke& run, const SaveState& old) {
    // The flag is removed from the text but stays in the old state, so the comparison also covers
    // the value that the migration gives it.
    const FixtureFile file(run, "legacy-v5-save-fixture.json", WithoutOpeningFlag(old));
    const SaveState migrated = file.Load().State();
    RequireSerializedState(
        run, Normalized(old), migrated,
        "V5 migration preserves the full wallet, cosmetics, valued lots, workshop choices, orders and "
        "old manager timers while expanding the roster.");
    // Manager 2 was hired in the schema 2 fixture and has come down through every step since. The
    // 231 gems from Schema5State must be whole, as a charge would lower them.
    run.Require(migrated.schemaVersion == 7 && migrated.managers.size() == 10 && migrated.managers[2].hired &&
                    migrated.gems == 231,
                "A previously hired Moth remains owned after becoming a gem-priced manager, without another charge.");
    for (int manager = 0; manager < FirstManagerCount; ++manager) {
        // Without the serialized mode the comparison is exact, so the timers may not differ by
        // even one step.
        run.Require(!Difference(old.managers[manager], migrated.managers[manager], "manager"),
                    fmt::format("Legacy manager {} retains its exact ownership and remaining spell timers.", manager));
    }
    for (int manager = FirstManagerCount; manager < Economy::ManagerCount; ++manager) {
        const Core::ManagerState& entry = migrated.managers[manager];
        run.Require(!entry.hired && entry.activeRemaining == 0 && entry.cooldownRemaining == 0,
                    fmt::format("New roster entry {} starts unowned without any active spell.", manager));
    }
    run.Require(file.IsUnchanged(),
                "V5 manager migration leaves the original source bytes and modification time unchanged.");
}

}  // namespace

// Each check returns the state that the next fixture needs, so the calls cannot change places. The
// texts and states of schemas 2 and 3 are kept to the end, because the fallback check writes those
// saves again and expects the same results.
void CheckLegacyMigration(RuntimeSmoke& run) {
    const std::string legacyJson = Schema2Json();
    const SaveState migrated = CheckSchema2(run, legacyJson);
    const std::string roomJson = Schema3Json(legacyJson);
    const SaveState migratedRooms = CheckSchema3(run, roomJson);
    const SaveState migratedOrders = CheckSchema4(run, Schema4Json(migratedRooms));
    CheckSchema5(run, Schema5State(migratedOrders));
    CheckOpeningMigration(run);
    CheckSaveFallback(run, legacyJson, migrated, roomJson, migratedRooms);
}

}  // namespace Quorvel::QA
