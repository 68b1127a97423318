#include <gtest/gtest.h>

#include <type_traits>

#include "Core/BayCounts.h"
#include "Core/Lots.h"
#include "Core/ShopFloor.h"

namespace Quorvel::Core {
namespace {

// A number of one index space goes nowhere another's is meant: each of these would build only with the right one.

template <typename Key, typename Counts>
concept Indexes = requires(Counts counts, Key key) {
    counts[key];
};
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

static_assert(Indexes<Bay, BayCounts> && !Indexes<Recipe, BayCounts> && !Indexes<int, BayCounts>);
static_assert(Indexes<Recipe, IndexedArray<Recipe, int>> && !Indexes<Bay, IndexedArray<Recipe, int>>);
static_assert(Holds<Bay, BaySet> && !Holds<Recipe, BaySet> && !Holds<Place, BaySet> && !Holds<int, BaySet>);
static_assert(Holds<Recipe, RecipeSet> && !Holds<Bay, RecipeSet>);
static_assert(Holds<Place, PlaceSet> && !Holds<Recipe, PlaceSet> && !Holds<CraftRoom, PlaceSet>);
static_assert(Holds<RoomBay, RoomBaySet> && !Holds<Bay, RoomBaySet>);
static_assert(GivesABay<Recipe> && !GivesABay<Bay> && !GivesABay<int>);
static_assert(GivesARecipe<Bay> && !GivesARecipe<Recipe>);
static_assert(IsARoomsKey<CraftRoom> && !IsARoomsKey<Bay> && !IsARoomsKey<int>);
static_assert(HasAProducer<Recipe> && !HasAProducer<Bay> && !HasAProducer<Place>);
static_assert(HasTeams<CraftRoom> && !HasTeams<Recipe> && !HasTeams<int>);
static_assert(HasLots<Recipe> && !HasLots<Bay> && !HasLots<int>);
static_assert(MovesACycle<Place> && !MovesACycle<Recipe> && !MovesACycle<int>);
static_assert(!std::is_convertible_v<int, Recipe> && !std::is_constructible_v<Bay, Recipe> &&
              !std::is_constructible_v<Place, Recipe> && !std::is_convertible_v<Recipe, int>);
static_assert(!std::is_constructible_v<BaySet, RecipeSet> && !std::is_constructible_v<PlaceSet, BaySet>);

TEST(RecipeBays, GiveEachRecipeABayOfItsOwnInItsRoomInAscendingOrder) {
    const RecipeBays& bays = RecipeBays::Get();
    BaySet taken;
    for (const Recipe recipe : Every<Recipe>) {
        const Bay bay = bays.Of(recipe);
        EXPECT_FALSE(taken.Has(bay)) << recipe.Value();
        taken.Add(bay);
        EXPECT_EQ(bays.RecipeAt(bay), recipe);
        EXPECT_EQ(RoomOf(bay).Value(), Catalogue::RoomForRecipe(recipe.Value())) << recipe.Value();
        if (bay.Value() % BaysPerRoom > 0) {
            EXPECT_LT(bays.RecipeAt(Bay(bay.Value() - 1)), recipe);
        }
        BaySet alone;
        alone.Add(bay);
        EXPECT_EQ(bays.Recipes(alone), RecipeSet(1u << recipe.Value()));
    }
}

}  // namespace
}  // namespace Quorvel::Core
