/*
 * Follows a save from JSON text to a playable shop and checks what is refused, migrated or
 * repaired on the way. ReadSaveJson checks the overall shape and throws, while Load goes through
 * SaveStateFromJson, which accepts fragments that lack most records. In both cases constructing
 * Economy brings old schemas up to date and pulls bad values into range, so the tests compare
 * State() after construction and not the parsed record.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <cmath>
#include <limits>

#include "Base/Errors.h"
#include "Base/Time.h"
#include "Core/SaveJson.h"
#include "ShopChecks.h"
#include "Support/Shops.h"

namespace Quorvel::Core {
namespace {

using Testing::CappedShop;
using testing::ElementsAre;
using testing::HasSubstr;
using Testing::OpenShop;

/// The game that a fresh record with these keys becomes.
SaveState Load(std::string_view keys) {
    // The doubled braces are literal ones around the placeholder, so "gold":1 becomes {"gold":1}.
    return Economy(SaveStateFromJson(fmt::format("{{{}}}", keys))).State();
}

std::string Records(int count) {
    return fmt::format("[{}]", fmt::join(std::vector<std::string>(count, "{}"), ","));
}

TEST(SaveJson, AShopComesBackExactlyInBothForms) {
    Economy game(CappedShop());
    game.AdvanceOfflineWithSummary(11.3);
    // The largest tick count has to survive the trip through text without losing a digit.
    game.State().lastSavedUtcTicks = MaxUtcTicks;
    for (const std::string& json : {ToCompactJson(game.State()), ToIndentedJson(game.State())}) {
        EXPECT_TRUE(SameShop(game.State(), Economy(ReadSaveJson(json)).State()));
    }
}

TEST(SaveJson, AbsentRecordsAreWrittenAsZerosAndLoadAsAbsent) {
    const std::string json = ToCompactJson(OpenShop());
    EXPECT_THAT(json, testing::StartsWith(R"({"gems":0,"activeTheme":0,"ownedThemes":[true,false,true,false],)"));
    EXPECT_THAT(json, HasSubstr(R"("schemaVersion":7,"shopOpened":true,)"));
    // An absent station is written with level 0, and the reader takes such a record for absent.
    // The comparison below depends on both halves of that agreement.
    EXPECT_THAT(json, HasSubstr(R"("processor":{"level":0,)"));
    EXPECT_TRUE(SameShop(OpenShop(), Economy(ReadSaveJson(json)).State()));
}

TEST(SaveJson, ASaveMustHaveTheShapeOfItsSchema) {
    // Text in `more` comes last and may repeat a key already written. The later value wins, which
    // is how the rows below put a null counter or a gap among the deliveries into an otherwise
    // complete save.
    const auto save = [](int schema, int recipes, int rooms, const char* more = "") {
        return fmt::format(
            R"( {{"schemaVersion":{},"recipes":{},"counter":{{}},"roomProcessors":{},"deliveries":{}{}}})", schema,
            Records(recipes), Records(rooms), Records(rooms), more);
    };
    const char* const noRecipes = "Save is missing its production recipes.";
    // Schemas 2 to 7 are known, so 1 and 8 are refused, and the number of recipes has to suit the
    // schema. Several different faults share the recipe message, so that text alone does not tell
    // which check failed.
    const std::pair<std::string, const char*> refused[]{
        {"", "Save is not JSON."},
        {"[]", "Save is not JSON."},
        {"{}", noRecipes},
        {save(1, 6, 3), noRecipes},
        {save(8, 20, 5), noRecipes},
        {save(3, 8, 3), noRecipes},
        {save(5, 19, 5), noRecipes},
        {save(7, 20, 5, R"(,"counter":null)"), noRecipes},
        {save(2, 6, 0), "Legacy save is missing its crafting station."},
        {save(3, 6, 5), "Save is missing its room crafting or deliveries."},
        {save(3, 6, 3, R"(,"deliveries":[{},null,{}])"), "Save contains an incomplete workshop."},
    };
    for (const auto& row : refused) {
        EXPECT_THAT([&] { ReadSaveJson(row.first); },
                    testing::ThrowsMessage<InvalidDataException>(testing::StrEq(row.second)));
    }
    // These pass the shape check although their records are empty. The repairs then have to make a
    // sound shop from them.
    for (const std::string& json :
         {save(2, 6, 0, R"(,"processor":{})"), save(3, 6, 3), save(4, 8, 5), save(7, 17, 5)}) {
        EXPECT_TRUE(IsSound(Economy(ReadSaveJson(json)).State())) << json;
    }
}

TEST(Migration, TheSingleCraftingStationIsSplitByRoom) {
    const SaveState state = Load(R"("schemaVersion":2,
        "recipes":[{},{"unlocked":true,"researchLevel":4},{"unlocked":true},{"unlocked":true},{"unlocked":true},{}],
        "processor":{"level":12,"cursor":3,"progress":0.5,"batch":[0,1,0,0,1,0]})");
    // The old level goes to the first three rooms and later ones start at 1. Progress goes only to
    // rooms 0 and 1, because the batch held one unit of recipe 1 and one of recipe 4, and a room
    // without a batch has no cycle under way.
    for (int room = 0; room < Economy::RoomCount; ++room) {
        EXPECT_EQ(state.roomProcessors[room].level, room < 3 ? 12 : 1);
        EXPECT_EQ(state.roomProcessors[room].progress, room < 2 ? 0.5 : 0);
    }
    // A migrated unit is priced with its research: 30 for recipe 1 times 5.0625, which is 1.5 to
    // the power of its research level 4.
    EXPECT_THAT(state.roomProcessors[0].cargo, ElementsAre(ProductLot{1, 1, 0, false, 30 * 5.0625}));
    EXPECT_THAT(state.roomProcessors[1].cargo, ElementsAre(ProductLot{4, 1, 0, false, 400}));
    EXPECT_FALSE(state.processor);
    EXPECT_EQ(state.schemaVersion, 7);
    EXPECT_TRUE(IsSound(state));
}

TEST(Migration, AnyTraceOfPlayOpensAnOldShop) {
    // One trace is enough. The counter's batch adds up to -4 and still counts, so a test for a
    // positive sum would miss it.
    for (const char* trace : {R"("tutorialStep":7)", R"("gold":41)", R"("gems":1)", R"("recipes":[{"progress":0.1}])",
                              R"("recipes":[{},{"unlocked":true}])", R"("counter":{"batch":[-5,1]})",
                              R"("managers":[{"hired":true}])", R"("ownedThemes":[false,true])"}) {
        EXPECT_TRUE(Load(fmt::format(R"("schemaVersion":6,{})", trace)).shopOpened) << trace;
    }
    // For an old schema the stored flag is not believed: tutorial step 3 is no trace of play, so
    // the shop stays closed. The next record names no schema, so it is not treated as old, and its
    // step goes back to 0.
    EXPECT_FALSE(Load(R"("schemaVersion":6,"tutorialStep":3,"shopOpened":true)").shopOpened);
    EXPECT_EQ(Load(R"("tutorialStep":7,"gold":99)").tutorialStep, 0);
}

TEST(Migration, OldSavesGainWhatTheyHadEarned) {
    // Past sales and earnings are credited to location 0, where the shop is also put back. Rooms
    // take over the active theme. Owning theme 3 implies bundle 0 and with it decor 6 and 7, while
    // decor 5 stays locked because it needs 21 orders and there are 10.
    const SaveState state = Load(R"("shopOpened":true,"totalSold":5000,"lifetimeGold":90000,"completedOrders":10,
        "activeLocation":2,"activeTheme":3,"ownedThemes":[true,false,false,true])");
    EXPECT_EQ(state.activeLocation, 0);
    EXPECT_THAT(state.locationSales, ElementsAre(5000, 0, 0, 0, 0));
    EXPECT_THAT(state.locationEarnings, ElementsAre(90'000, 0, 0, 0, 0));
    EXPECT_THAT(state.rareRecipes, ElementsAre(true, true, true, false, false));
    EXPECT_THAT(state.roomThemes, ElementsAre(3, 3, 3, 3, 3, 3));
    EXPECT_THAT(state.ownedCosmeticBundles, ElementsAre(true, false));
    EXPECT_THAT(state.ownedDecor, ElementsAre(true, true, true, true, true, false, true, true, false, false));
}

TEST(Repair, NumbersArePulledIntoRange) {
    constexpr double Infinity = std::numeric_limits<double>::infinity();
    // NaN, infinity and negative numbers fall back to the default, 0 gold and speed 1. Other
    // numbers move to the nearest allowed value, so 2e15 becomes 1e15 gold and speed 1.5.
    const struct {
        double stored, gold, cycleSpeed;
    } cases[]{{std::nan(""), 0, 1}, {Infinity, 0, 1}, {-1, 0, 1}, {0.24375, 0.24375, 0.2625}, {2e15, 1e15, 1.5}};
    for (const auto& row : cases) {
        // Set in the struct and not through JSON, which cannot express NaN or infinity.
        SaveState stored;
        stored.gold = stored.roomProcessors[0].cycleSpeed = row.stored;
        const SaveState state = Economy(stored).State();
        EXPECT_EQ(state.gold, row.gold);
        EXPECT_EQ(state.roomProcessors[0].cycleSpeed, row.cycleSpeed);
    }
    const SaveState state = Load(R"("counter":{"level":600,"progress":0.7},"roomProcessors":[{"level":400}],
        "workshops":[{"specialization":9,"rareRecipeSelected":true}],"managers":[{"hired":true,"activeRemaining":99}],
        "arcaneMaster":{"name":"<b>","title":"King","skin":99,"hair":-4},"customizationVersion":2,"roomThemes":[3])");
    // The progress of 0.7 is dropped as well, since the counter has no batch to work on.
    EXPECT_EQ(state.counter, StationState{.level = 500});
    // The record has no deliveries, so the delivery team takes its level from the room's crafting
    // station, whose 400 comes out as 300.
    EXPECT_EQ(state.deliveries[0].level, 300);
    EXPECT_EQ(state.workshops[0], WorkshopState{});
    EXPECT_EQ(state.managers[0].activeRemaining, 30);
    EXPECT_EQ(state.arcaneMaster, ArcaneMasterState{.skin = 5});
    // Theme 3 is not owned here, so the room falls back to theme 0.
    EXPECT_EQ(state.roomThemes[0], 0);
}

TEST(Repair, ALockCascadesDownItsChain) {
    // Recipe 1 is locked, so recipe 2 loses its lock state, level and stock but keeps its
    // research. Recipe 3 then locks because recipe 2 did, which needs the chain to be walked in
    // ascending order.
    const SaveState state =
        Load(R"("recipes":[{},{},{"unlocked":true,"level":9,"raw":5,"researchLevel":2},{"unlocked":true}])");
    EXPECT_TRUE(state.recipes[0].unlocked);
    EXPECT_EQ(state.recipes[2], RecipeState{.researchLevel = 2});
    EXPECT_FALSE(state.recipes[3].unlocked);
}

TEST(Repair, ABatchKeepsWhatFitsAndTheStockMakesRoomForIt) {
    const SaveState state = Load(R"("recipes":[{"ready":40},{"unlocked":true}],
        "roomProcessors":[{"batchCapacity":4,"batch":[3,5,1]},{"batch":[1]}])");
    // Stock and batch share a limit of 35: the 3 units in the batch leave 32 of the 40.
    EXPECT_EQ(state.recipes[0].ready, 32);
    // The batch is filled in recipe order up to its capacity of 4: 3 of recipe 0, then 1 of the 5
    // of recipe 1, and nothing of recipe 2.
    EXPECT_THAT(state.roomProcessors[0].cargo,
                ElementsAre(ProductLot{0, 3, 0, false, 12}, ProductLot{1, 1, 0, false, 30}));
    // Recipe 0 is crafted in room 0, so room 1 cannot keep a unit of it.
    EXPECT_EQ(BatchTotal(state.roomProcessors[1]), 0);
}

TEST(Repair, ABatchLargerThanItsStockNeverLeavesTheStockNegative) {
    Economy shelf(Load(R"("shopOpened":true,"roomProcessors":[{"level":300}],"deliveries":[{"batch":[64]}])"));
    // The batch alone is over the limit of 35, so it is cut first. Subtracting all 64 from the
    // limit would leave -29 in stock.
    EXPECT_EQ(shelf.State().deliveries[0].batch[0], 35);
    EXPECT_EQ(shelf.State().recipes[0].finished, 0);
    shelf.Tick(1);
    EXPECT_TRUE(IsSound(shelf.State()));

    const SaveState ready = Load(R"("roomProcessors":[{"batchCapacity":128,"batch":[128]}])");
    EXPECT_EQ(ready.roomProcessors[0].batch[0], 35);
    EXPECT_EQ(ready.recipes[0].ready, 0);
}

TEST(Repair, LotsAreCutToTheCountsAndUnpricedUnitsShareTheReservedValue) {
    const SaveState state = Load(R"("recipes":[{"finished":3}],
        "shopLots":[null,{"recipe":20,"quantity":1},{"quantity":2,"location":9,"unitValue":4},{"quantity":5,"unitValue":6}],
        "counter":{"level":25,"batch":[3],"reservedValue":50,"cargo":[{"quantity":1,"unitValue":10}]})");
    // The null lot and the unknown recipe 20 are dropped, and location 9 becomes 0. Lots are then
    // kept in order until they match the 3 finished units, so 2 stay whole and the lot of 5 is cut
    // to 1.
    EXPECT_THAT(state.shopLots, ElementsAre(ProductLot{0, 2, 0, false, 4}, ProductLot{0, 1, 0, false, 6}));
    // One of the 3 units has a lot priced at 10. The other 2 share what is left of the reserved
    // 50, which is 20 each.
    EXPECT_THAT(state.counter.cargo, ElementsAre(ProductLot{0, 1, 0, false, 10}, ProductLot{0, 2, 0, false, 20}));
}

TEST(Repair, KeptOrdersAreMendedBeforeNewOnesArePlaced) {
    const SaveState state =
        Load(R"("orders":[{"id":3,"recipe":1},{"id":40,"quantity":0,"delivered":5,"essenceReward":9}])");
    // A quantity of 0 is raised to 1, and the 5 delivered are cut to that quantity.
    EXPECT_EQ(state.orders[1], (CustomerOrderState{40, 0, 1, 1, 3, 0, "Nix the Courier"}));
    // The order for recipe 1, which nothing unlocks here, is replaced. Its new id follows the
    // highest one kept, 40, so ids stay unique; this needs the kept orders to be read first.
    EXPECT_EQ(state.orders[0].id, 41);
    EXPECT_EQ(state.orderSequence, 44);
}

TEST(Repair, AGapInTheMapLocksWhatFollowsAndStoredShopsAreMendedToo) {
    SaveState stored = CappedShop();
    // Location 4 was unlocked, but a locked location before it closes it too and discards its
    // stored shop.
    stored.unlockedLocations[3] = false;
    stored.locationShops[2].counter.level = 900;
    const Economy game(stored);
    EXPECT_THAT(game.State().unlockedLocations, ElementsAre(true, true, true, false, false));
    EXPECT_FALSE(game.HasStoredLocationShop(4));
    EXPECT_EQ(game.LocationCounterLevel(2), 500);
    // Mending the shops stored for other locations must leave the active shop's recipes alone.
    EXPECT_EQ(game.State().recipes, stored.recipes);
}

}  // namespace
}  // namespace Quorvel::Core
