/*
 * Checks that each market's shop keeps its own state through migration, saving and a cloud copy.
 * An old save with a single shop is migrated first, in an economy of its own. Then five differing
 * shops are built in the run's live game, and a snapshot of each is kept. Their joint payload goes
 * through a cloud round trip, is restored from the downloaded text, and every market is visited
 * and compared with its snapshot. The later stages share the live game, so they have to run in
 * this order.
 */
#include "QA/Saves/LocalShopSaves.h"

#include <fmt/core.h>

#include <algorithm>

#include "Core/SaveJson.h"
#include "QA/Cloud/CloudSaveVerification.h"
#include "QA/Harness/ShopTables.h"
#include "QA/Harness/StateChecks.h"
#include "QA/Harness/Waits.h"
#include "QA/Saves/FixtureFile.h"
#include "QA/Saves/LegacyShops.h"

namespace Quorvel::QA {
namespace {

using Core::Economy;
using Core::SaveState;

// Also the border between old and new after migration: slots 0 to 2 carry the old orders, and
// slots 3 and 4 are added.
constexpr int OldOrderCount = 3;
// Any market but 0 would serve, since 0 is where the migrated shop has to end up.
constexpr int OtherMarket = 2;
// This is 128 KiB, compared with the payload's size in bytes rather than characters.
constexpr std::size_t CloudPayloadLimit = 131'072;

/// A save from when one shop travelled with the player, caught away from home.
SaveState ReadTravellingShop(RuntimeSmoke& run) {
    const std::optional<std::string> json = run.Scene().Assets().LoadText("QA/legacy-v016");
    run.Require(json.has_value(), "A copied, disposable save written by the v0.16 verification run is included.");
    SaveState old = Core::SaveStateFromJson(*json);
    // The shape is checked before anything is changed, because the later comparisons count on
    // three old orders and on a catalogue that still has to grow.
    run.Require(old.schemaVersion == 7 && old.recipes.size() == 17 && old.orders.size() == OldOrderCount,
                "The copied fixture is the genuine seventeen-product, three-order v0.16 shape.");
    // The marker is changed on the parsed copy, so that the save claims to be away from home and
    // the migration has something to overrule.
    old.activeLocation = OtherMarket;
    return Snapshot(old);
}

void CheckSettledAtHome(RuntimeSmoke& run, const SaveState& old, const SaveState& migrated) {
    run.Require(migrated.activeLocation == 0 && migrated.recipes[0].level == old.recipes[0].level &&
                    migrated.counter.level == old.counter.level && migrated.orders.size() == 5,
                "A copied v0.16 shop migrates once to Vazizezav even when its old travelling-location marker points "
                "elsewhere.");
    // Difference gives an empty optional when it finds none. Orders are compared slot by slot,
    // since the two lists differ in length.
    for (int slot = 0; slot < OldOrderCount; ++slot) {
        run.Require(
            !Difference(old.orders[slot], migrated.orders[slot], "order", Comparison::Serialized),
            fmt::format("Migration preserves old order {} identity, quoted reward and partial progress.", slot + 1));
    }
    run.Require(migrated.orders[3].delivered == 0 && migrated.orders[4].delivered == 0 &&
                    migrated.completedOrders == old.completedOrders && migrated.gold == old.gold &&
                    migrated.essence == old.essence && migrated.gems == old.gems,
                "Two appended requests receive no historical credit or rewards, and migration preserves every wallet.");

    // The rest of the shop is compared as a whole, against the old state brought to the new shape
    // by hand.
    SaveState expected = old;
    ExpandExpectedCatalogue(expected);
    // Written out here with room 4 alone set, not taken from the migrated state as the orders on
    // the next line are.
    expected.retainedRoomAccess = {false, false, false, false, true};
    // The old list has three orders and the migrated one five. Both groups were checked above, so
    // they are made equal here and the comparison is left to the other fields.
    expected.orders = migrated.orders;
    V017RequireLocalShop(
        run, expected, migrated,
        "Every original v0.16 upgrade, research level, manager timer and priced lot survives migration.");
}

void CheckTravellingShopMigration(RuntimeSmoke& run) {
    const SaveState old = ReadTravellingShop(run);
    Economy game = Reloaded(old);
    // A separate copy, because the journeys below change the game's state in place. It is both the
    // migration's result and the reference for the return.
    const SaveState home = Snapshot(game.State());
    CheckSettledAtHome(run, old, home);

    // The journey is the first operand, so the levels and managers read after it belong to the
    // market just reached.
    run.Require(game.TravelToLocation(OtherMarket) && game.State().recipes[0].level == 1 &&
                    game.State().counter.level == 1 && game.CountManagers() == 0,
                "Migration does not duplicate the old operation or its managers into another unlocked market.");
    run.Require(game.TravelToLocation(0),
                "The preserved Vazizezav shop remains reachable after opening an independent market.");
    V017RequireLocalShop(run, home, game.State(), "The copied v0.16 shop retains all its work after a round trip.");
}

// Has to run before the first journey. The active market is included: its slot is expected to be
// empty too, since its shop lives in the main fields.
void CheckSlotsStartEmpty(RuntimeSmoke& run, const Economy& game) {
    for (int market = 0; market < Economy::LocationCount; ++market) {
        const Core::LocationShopState& slot = game.State().locationShops.at(market);
        run.Require(!game.HasStoredLocationShop(market) && !slot.initialized && slot.recipes.empty() &&
                        slot.orders.empty() && slot.managers.empty() && slot.readyLots.empty() && slot.shopLots.empty(),
                    "A fresh location slot contains no hidden operation, issued requests, manager hires or duplicated "
                    "inventory.");
    }
}

/// Makes the active shop a busy one that differs from every other market's in its levels, modes and timers.
void BuildDistinctShop(RuntimeSmoke& run, int market) {
    Economy& game = run.Game();
    SaveState& state = game.State();
    for (int index = 0; index < Economy::RecipeCount; ++index) {
        Core::RecipeState& recipe = state.recipes[index];
        recipe.unlocked = true;
        // Recipe 4 in market 2 gets level 4 + 6 + 20 = 30. The same recipe differs by 3 from one
        // market to the next.
        recipe.level = index + 3 * market + 20;
        recipe.researchLevel = market;
    }
    const std::vector<int> featured = Economy::FeaturedRooms(market);
    for (int room = 0; room < Economy::RoomCount; ++room) {
        // A room that the market does not feature is marked as retained, so each room is one or
        // the other.
        state.retainedRoomAccess[room] = std::ranges::count(featured, room) == 0;
        state.roomProcessors[room].level = state.deliveries[room].level = market + 25;
        // Markets 0 to 4 get the modes 1, 2, 3, 1 and 2. Where a mode repeats, the levels still
        // tell the shops apart.
        game.SetSpecialization(room, static_cast<Core::WorkshopSpecialization>(market % 3 + 1));
    }
    run.Require(game.HireManager(market % 2), "Each local persistence fixture hires its own free manager.");
    run.Require(game.ActivateManager(market % 2),
                "Each local persistence fixture starts its own independent manager timer.");
    state.counter.level = market + 30;
    // Comes last, so that the time runs with the levels, modes and manager set above. Markets 0 to
    // 4 run for 17.375 to 17.875 seconds, which leaves their timers at different points.
    game.Tick(17.375 + 0.125 * market);
}

/// Gives the state as it stood in each market.
std::vector<SaveState> OpenFiveShops(RuntimeSmoke& run, const FixtureShop& fixture) {
    Economy game = NewOpenEconomy();
    game.State().gold = 1e12;
    CheckSlotsStartEmpty(run, game);
    game.State().unlockedLocations.assign(Economy::LocationCount, true);
    // The economy is moved away here, so everything below goes through run.Game() and run.State().
    fixture.Use(std::move(game));
    run.App().PollMilestones();
    run.Hud().SelectStation(CounterStation);

    std::vector<SaveState> shops;
    for (int market = 0; market < Economy::LocationCount; ++market) {
        // Market 0 is built without a journey, so the new economy has to start there.
        if (market > 0) {
            run.Require(run.Game().TravelToLocation(market),
                        fmt::format("The persistence fixture opens owned market {}.", market));
        }
        BuildDistinctShop(run, market);
        // Taken before the next journey parks this shop. The position in the list is the market's
        // number, which CheckRestoredShops relies on.
        shops.push_back(Snapshot(run.State()));
    }
    return shops;
}

std::string CreateStablePayload(RuntimeSmoke& run) {
    run.State().lastSavedUtcTicks = 0;  // So that a restore credits no time away.
    // The time is cleared before this snapshot, so that the zero is part of what must stay
    // unchanged.
    const SaveState before = Snapshot(run.State());
    std::string payload = run.App().CreateCloudPayload();
    RequireUnchanged(run, before,
                     "Serializing five shops leaves every active, inactive and empty save field unchanged.");
    run.Require(run.App().CreateCloudPayload() == payload,
                "Repeated serialization of five populated shops is byte-for-byte stable.");
    RequireUnchanged(run, before,
                     "A second serialization still cannot create phantom state in the active placeholder.");
    run.Require(
        payload.size() <= CloudPayloadLimit,
        "A representative five-market save with all recipes and in-flight work fits the actual cloud payload limit.");
    return payload;
}

void CheckRestore(RuntimeSmoke& run, const std::string& payload) {
    ShopApp& app = run.App();
    const SaveState before = Snapshot(run.State());
    app.SetFailNextVerificationSave(true);
    // The restore runs before the flag is read. A cleared flag shows that the failure was used up,
    // and so cannot spoil the second restore below.
    run.Require(!app.TryRestoreCloud(payload) && !app.FailNextVerificationSave(),
                "A failed cloud-restore save rejects the replacement without touching user files.");
    RequireUnchanged(run, before, "Failed cloud restore keeps all current and inactive shop data exactly.");

    run.Require(app.TryRestoreCloud(payload),
                "The actual application cloud-restore path accepts the complete five-shop payload.");
    RequireSerializedState(run, before, run.State(),
                           "Successful cloud restore preserves the full five-shop state exactly.");
}

void CheckRestoredShops(RuntimeSmoke& run, const std::vector<SaveState>& shops) {
    Economy& game = run.Game();
    const double gold = game.State().gold;
    // The last market built is still the active one after the restore, so the loop begins with a
    // real journey. Gold was read before it and must stay equal through all five.
    for (int market = 0; market < Economy::LocationCount; ++market) {
        run.Require(game.TravelToLocation(market), fmt::format("Restored market {} remains accessible.", market));
        V017RequireLocalShop(run, shops[market], game.State(),
                             fmt::format("Restored market {} retains its own exact operation.", market));
        run.Require(!game.HasStoredLocationShop(market) && game.State().gold == gold,
                    "Restored travel is free and never duplicates the active shop in its saved parking slot.");
    }
}

}  // namespace

// The parameters are references, which a coroutine does not copy, so the run and the fixture must
// outlive the step.
Step V017VerifyLocalShopSaves(RuntimeSmoke& run, const FixtureShop& fixture) {
    CheckTravellingShopMigration(run);

    const std::vector<SaveState> shops = OpenFiveShops(run, fixture);
    const std::string payload = CreateStablePayload(run);
    const Task<std::string> transfer = CloudSaveVerification::RoundTripPayload(payload);
    co_await WaitForTask(run, transfer, "The five-shop cloud transfer exceeded its ten-second bound.");
    // Read after the wait has ended, and with the fault tested first, so that the result is asked
    // for on success alone.
    run.Require(!transfer.IsFaulted() && transfer.Result() == payload,
                "The production cloud envelope uploads and downloads the full five-shop payload through an isolated "
                "memory transport.");
    CheckRestore(run, transfer.Result());
    CheckRestoredShops(run, shops);

    run.Hud().Refresh();
    run.App().PollMilestones();
    co_await Frame(run);
}

}  // namespace Quorvel::QA
