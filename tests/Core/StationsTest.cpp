/*
 * Checks the fixed table of stations in both directions, from a recipe or room to its station
 * number and from the number back to what stands there. Numbers outside the table must give an
 * empty station or -1.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "Core/Economy.h"
#include "Core/Stations.h"

namespace Quorvel::Core {
namespace {

// A recipe added to the content needs its producer here, in its own room's row; the painters and the screens
// place it by this table alone.
TEST(Stations, EachRecipeHasOneProducerInItsRoomsRowAndEachRoomOneTeam) {
    for (int recipe = 0; recipe < Economy::RecipeCount; ++recipe) {
        SCOPED_TRACE(recipe);
        const Station at = StationAt(ProducerStationOf(recipe));
        ASSERT_TRUE(at.IsProducer());
        EXPECT_EQ(at.recipe, recipe);
        EXPECT_EQ(at.craftRoom, Economy::RoomForRecipe(recipe));
        const auto& row = Economy::RecipesInRoom(at.craftRoom);
        EXPECT_EQ(at.stall, std::ranges::find(row, recipe) - row.begin());
        // The way back from room and stall must lead to the same station, so the two lookups
        // cannot drift apart.
        EXPECT_EQ(StallStation(at.craftRoom, at.stall), ProducerStationOf(recipe));
    }
    for (int room = 0; room < Economy::RoomCount; ++room) {
        EXPECT_EQ(StationAt(TeamStationOf(room)), (Station{StationRole::CraftingTeam, -1, room})) << room;
    }
    int counters = 0;
    int producers = 0;
    // Counts over the whole table, since the lookups above would not notice a second producer for
    // a recipe.
    for (int station = 0; station < StationCount; ++station) {
        counters += StationAt(station).IsCounter();
        producers += StationAt(station).IsProducer();
    }
    EXPECT_EQ(counters, 1);
    EXPECT_EQ(producers, Economy::RecipeCount);
    EXPECT_TRUE(StationAt(CounterStation).IsCounter());
}

TEST(Stations, AnythingOutsideTheTableIsNoStation) {
    for (const int station : {-1, StationCount, 1000}) EXPECT_EQ(StationAt(station), Station{}) << station;
    EXPECT_EQ(ProducerStationOf(-1), -1);
    EXPECT_EQ(ProducerStationOf(Economy::RecipeCount), -1);
    EXPECT_EQ(TeamStationOf(Economy::RoomCount), -1);
    // Stalls count from 0, so StallsPerRoom is the first one too many.
    EXPECT_EQ(StallStation(0, StallsPerRoom), -1);
    EXPECT_EQ(StallStation(-1, 0), -1);
}

}  // namespace
}  // namespace Quorvel::Core
