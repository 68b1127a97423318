/*
 * Proves that bays, recipes, rooms and workplaces are separate index types, and that the maps
 * between them agree in both directions. The first half is settled at compile time: concepts ask
 * whether an expression builds for a key type, and static_asserts list which types must and must
 * not pass. The tests then walk every recipe and room at run time, collecting results in sets to
 * find duplicates and gaps, and finally check how indexes are printed.
 */
#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "Core/BayCounts.h"
#include "Core/Lots.h"
#include "Core/ShopFloor.h"

namespace Quorvel::Core {
namespace {

// A number of one index space goes nowhere another's is meant: each of these would build only with the right one.

template <typename Key, typename Counts>
concept Indexes = requires(Counts counts, Key key) {
    // The expression is checked for whether it compiles and is not run. Because Key is a template
    // parameter, a wrong type makes the concept false instead of stopping the build, which is what
    // lets the asserts below test for refusal.
    counts[key];
};
// Both calls must build, so a key type that a set could look up but not add does not pass.
template <typename Key, typename Set>
concept Holds = requires(Set set, Key key) {
    set.Has(key);
    set.Add(key);
};
template <typename Key>
concept GivesABay = requires(const RecipeBays& bays, Key key) {
    bays.Of(key);
};
template <typename Key>
concept GivesARecipe = requires(const RecipeBays& bays, Key key) {
    bays.RecipeAt(key);
};
template <typename Key>
concept IsARoomsKey = requires(const BayCounts& counts, Key key) {
    counts.Room(key);
};
template <typename Key>
concept HasAProducer = requires(Key key) {
    Workplace::Producer(key);
};
template <typename Key>
concept HasTeams = requires(Key key) {
    Workplace::Crafting(key);
};
template <typename Key>
concept HasLots = requires(const LotStock& stock, Key key) {
    stock.Oldest(key);
};
template <typename Key>
concept MovesACycle = requires(ShopFloor& floor, Key key) {
    floor.Progress(key);
};

// A bare int is refused too: callers have to write Bay(3), which states the index space at the
// place of use.
static_assert(Indexes<Bay, BayCounts> && !Indexes<Recipe, BayCounts> && !Indexes<int, BayCounts>);
static_assert(Indexes<Recipe, IndexedArray<Recipe, int>> && !Indexes<Bay, IndexedArray<Recipe, int>>);
static_assert(Holds<Bay, BaySet> && !Holds<Recipe, BaySet> && !Holds<Place, BaySet> && !Holds<int, BaySet>);
static_assert(Holds<Recipe, RecipeSet> && !Holds<Bay, RecipeSet>);
// A room is no key here because it has two places, a crafting team and a delivery team, so the
// caller must say which is meant.
static_assert(Holds<Place, PlaceSet> && !Holds<Recipe, PlaceSet> && !Holds<CraftRoom, PlaceSet>);
static_assert(Holds<RoomBay, RoomBaySet> && !Holds<Bay, RoomBaySet>);
static_assert(GivesABay<Recipe> && !GivesABay<Bay> && !GivesABay<int>);
static_assert(GivesARecipe<Bay> && !GivesARecipe<Recipe>);
static_assert(IsARoomsKey<CraftRoom> && !IsARoomsKey<Bay> && !IsARoomsKey<int>);
static_assert(HasAProducer<Recipe> && !HasAProducer<Bay> && !HasAProducer<Place>);
static_assert(HasTeams<CraftRoom> && !HasTeams<Recipe> && !HasTeams<int>);
static_assert(HasLots<Recipe> && !HasLots<Bay> && !HasLots<int>);
static_assert(MovesACycle<Place> && !MovesACycle<Recipe> && !MovesACycle<int>);
// The two traits differ in strength. Not convertible rules out silent conversion, while Recipe(9)
// and Value() still work when written out. Not constructible rules out even an explicit
// Bay(recipe), so crossing from one space to another has to go through a map such as RecipeBays.
static_assert(!std::is_convertible_v<int, Recipe> && !std::is_constructible_v<Bay, Recipe> &&
              !std::is_constructible_v<Place, Recipe> && !std::is_convertible_v<Recipe, int>);
// Sets are kept apart like their members, even though they are built from the same kind of bits.
static_assert(!std::is_constructible_v<BaySet, RecipeSet> && !std::is_constructible_v<PlaceSet, BaySet>);

TEST(RecipeBays, GiveEachRecipeABayOfItsOwnInItsRoomInAscendingOrder) {
    const RecipeBays& bays = RecipeBays::Get();
    BaySet taken;
    for (const Recipe recipe : Every<Recipe>) {
        const Bay bay = bays.Of(recipe);
        EXPECT_FALSE(taken.Has(bay)) << recipe.Value();
        taken.Add(bay);
        // Going back from the bay must give the same recipe, so Of and RecipeAt are inverses and
        // have to be changed together.
        EXPECT_EQ(bays.RecipeAt(bay), recipe);
        EXPECT_EQ(RoomOf(bay).Value(), Catalogue::RoomForRecipe(recipe.Value())) << recipe.Value();
        // The first bay of a room is skipped, because the bay before it belongs to another room
        // and the ascending order holds only within one room.
        if (bay.Value() % BaysPerRoom > 0) {
            EXPECT_LT(bays.RecipeAt(Bay(bay.Value() - 1)), recipe);
        }
        // A set of one bay must turn into a set of exactly its recipe, with that recipe's bit and
        // no other.
        BaySet alone;
        alone.Add(bay);
        EXPECT_EQ(bays.Recipes(alone), RecipeSet(1u << recipe.Value()));
    }
}

TEST(Workplace, EachPlaceIsOneProducerTeamOrTheCounterAndTheTeamsAndCounterFollowTheProducers) {
    PlaceSet seen;
    // Fails on a place met before. Together with the comparison to the full mask at the end, this
    // shows that the producers, teams and counter cover each place number exactly once.
    const auto once = [&](Place place) {
        EXPECT_FALSE(seen.Has(place)) << testing::PrintToString(place);
        seen.Add(place);
    };
    for (const Recipe recipe : Every<Recipe>) {
        const Place producer = Workplace::Producer(recipe);
        EXPECT_TRUE(Workplace::IsProducer(producer)) << testing::PrintToString(producer);
        EXPECT_EQ(Workplace::RecipeOf(producer), recipe);
        once(producer);
    }
    for (const CraftRoom room : Every<CraftRoom>) {
        for (const Place team : {Workplace::Crafting(room), Workplace::Delivery(room)}) {
            EXPECT_FALSE(Workplace::IsProducer(team)) << testing::PrintToString(team);
            EXPECT_EQ(Workplace::RoomOf(team), room);
            once(team);
        }
    }
    EXPECT_FALSE(Workplace::IsProducer(Workplace::Counter));
    once(Workplace::Counter);
    // The mask has every bit below Place::Count set, so a number that no producer, team or counter
    // uses would show up here as a gap.
    EXPECT_EQ(seen, PlaceSet((1u << Place::Count) - 1));

    PlaceSet teamsAndCounter;
    for (const Place place : Workplace::TeamsAndCounter) teamsAndCounter.Add(place);
    // The same set is reached in two ways, by taking the producers away and by joining the teams
    // with the counter, so a place put in the wrong group breaks at least one comparison.
    EXPECT_EQ(teamsAndCounter, seen - Workplace::AllProducers);
    EXPECT_EQ(teamsAndCounter,
              Workplace::CraftingTeams | Workplace::DeliveryTeams | PlaceSet(1u << Workplace::Counter.Value()));
    EXPECT_EQ(teamsAndCounter.Size(), Workplace::TeamAndCounterCount);
    // Iteration has to begin at FirstTeam, which is the crafting team of room 0.
    EXPECT_EQ(*Workplace::TeamsAndCounter.begin(), Workplace::FirstTeam);
    EXPECT_EQ(Workplace::FirstTeam, Workplace::Crafting(CraftRoom(0)));
}

TEST(IndexPrinting, NamesANumberByItsSpaceAWorkplaceByWhatItIsAndASetByItsMembers) {
    using testing::PrintToString;
    // Workplace::Count is 31, one past the last place, and prints as a spare lane. Set bits print
    // in ascending order, so 0b1010 gives recipes 1 and 3. The sets have no space inside their
    // braces, unlike the vector, whose braces come from the test library.
    const std::pair<std::string, std::string> cases[]{
        {PrintToString(Recipe(9)), "Recipe 9"},
        {PrintToString(Bay(17)), "Bay 17"},
        {PrintToString(RoomBay(2)), "RoomBay 2"},
        {PrintToString(Workplace::Producer(Recipe(3))), "Producer of Recipe 3"},
        {PrintToString(Workplace::Crafting(CraftRoom(0))), "Crafting team of CraftRoom 0"},
        {PrintToString(Workplace::Delivery(CraftRoom(4))), "Delivery team of CraftRoom 4"},
        {PrintToString(Workplace::Counter), "Counter"},
        {PrintToString(Place(Workplace::Count)), "Spare lane 31"},
        {PrintToString(RecipeSet(0b1010)), "{Recipe 1, Recipe 3}"},
        {PrintToString(Workplace::DeliveryTeams & PlaceSet(1u << 21)), "{Delivery team of CraftRoom 0}"},
        {PrintToString(PlaceSet()), "{}"},
        {PrintToString(std::vector{Recipe(2), Recipe(0)}), "{ Recipe 2, Recipe 0 }"},
    };
    for (const auto& [printed, expected] : cases) EXPECT_EQ(printed, expected);
}

}  // namespace
}  // namespace Quorvel::Core
