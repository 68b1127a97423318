#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <random>
#include <vector>

#include "Core/RoundRobin.h"
#include "Core/ShopFloor.h"
#include "Support/LiteralShop.h"

namespace Quorvel::Core {
namespace {

using Offers = IndexedArray<Recipe, int>;

/// A batch dealt as the literal shop deals one: one unit at a time, of the first recipe from the turn on that still
/// has one.
struct PlainDeal {
    std::vector<Recipe> units;  // In the order they are taken.
    Recipe next;                // Whose turn comes after the last.
};

PlainDeal DealPlainly(Offers left, Recipe cursor, int size) {
    StationState workplace{.cursor = cursor.Value()};
    PlainDeal deal;
    const auto offers = [&](int recipe) { return left[Recipe(recipe)] > 0; };
    Testing::DealInTurn(workplace, size, offers, [&](int recipe) {
        --left[Recipe(recipe)];
        deal.units.push_back(Recipe(recipe));
    });
    deal.next = Recipe(workplace.cursor);
    return deal;
}

/// Few recipes or all of them, each short of units or well stocked, so that a batch runs out of some and not others.
Offers RandomOffers(std::mt19937& random) {
    const int most = std::array{1, 3, 12, 200}[random() % 4];
    const int kinds = random() % 3 == 0 ? Recipe::Count : 1 + static_cast<int>(random() % 5);
    Offers offers{};
    for (int kind = 0; kind < kinds; ++kind) offers[Recipe(random() % Recipe::Count)] = 1 + random() % most;
    return offers;
}

std::vector<Recipe> UnitsOf(const RoundRobin& batch) {
    std::vector<Recipe> units;
    batch.ForEachUnit([&](int share) { units.push_back(batch.Shares()[share].recipe); });
    return units;
}

TEST(RoundRobin, DealsWhatTakingOneUnitOfEachRecipeInTurnDoes) {
    std::mt19937 random(11);
    for (int trial = 0; trial < 20'000; ++trial) {
        SCOPED_TRACE(testing::Message() << "trial " << trial);
        const Offers offers = RandomOffers(random);
        const Recipe cursor(random() % Recipe::Count);
        const int size = std::array{1, 2, 4, 7, 20, 84, 128}[random() % 7];
        // Recipes that offer nothing may be in the set as well.
        RecipeSet recipes(random() & ((1u << Recipe::Count) - 1));
        for (const Recipe recipe : Every<Recipe>) recipes.AddIf(recipe, offers[recipe] > 0);

        RoundRobin batch;
        batch.Offer(recipes, cursor, [&](Recipe recipe) { return offers[recipe]; });
        batch.Deal(size);
        const PlainDeal expected = DealPlainly(offers, cursor, size);
        ASSERT_EQ(UnitsOf(batch), expected.units);
        EXPECT_EQ(batch.NextTurn(), expected.next);
        // One share to a recipe, in the order of their first units.
        std::vector<Recipe> firsts;
        for (const Recipe recipe : expected.units) {
            if (std::ranges::find(firsts, recipe) == firsts.end()) firsts.push_back(recipe);
        }
        ASSERT_EQ(batch.Shares().size(), firsts.size());
        for (std::size_t share = 0; share < firsts.size(); ++share) {
            EXPECT_EQ(batch.Shares()[share].recipe, firsts[share]);
            EXPECT_EQ(batch.Shares()[share].units, std::ranges::count(expected.units, firsts[share]));
        }
    }
}

TEST(RoundRobin, AnEvenSaleFollowsFromItsTurnAndTheRecipesStocked) {
    // Where every recipe offers more than an even share of the batch, what is dealt does not depend on how much more.
    std::mt19937 random(12);
    for (int trial = 0; trial < 5'000; ++trial) {
        SCOPED_TRACE(testing::Message() << "trial " << trial);
        const RecipeSet stocked(1 + random() % ((1u << Recipe::Count) - 1));
        const Recipe cursor(random() % Recipe::Count);
        const int size = std::array{4, 20, 84}[random() % 3];
        const int even = size / std::min(stocked.Size(), size);
        std::array<std::vector<Recipe>, 2> dealt;
        for (std::vector<Recipe>& units : dealt) {
            Offers offers{};
            stocked.ForEach([&](Recipe recipe) { offers[recipe] = even + 1 + static_cast<int>(random() % 50); });
            units = DealPlainly(offers, cursor, size).units;
        }
        ASSERT_EQ(dealt[0], dealt[1]);
    }
}

TEST(RecipeBays, AWholeBatchTurnsAsTheDealDoes) {
    const RecipeBays& bays = RecipeBays::Get();
    std::mt19937 random(13);
    for (int trial = 0; trial < 20'000; ++trial) {
        SCOPED_TRACE(testing::Message() << "trial " << trial);
        const CraftRoom room(random() % CraftRoom::Count);
        const Recipe cursor(random() % Recipe::Count);
        BayCounts counts;
        Offers offers{};
        for (const RoomBay bay : Every<RoomBay>) {
            const int units = random() % 3 == 0 ? 0 : 1 + static_cast<int>(random() % 6);
            counts[BayOf(room, bay)] = units;
            offers[bays.RecipeAt(BayOf(room, bay))] = units;
        }
        const RoomCounts roomCounts = counts.Room(room);
        const RoomBaySet giving = roomCounts.Positive();
        if (giving.Empty()) continue;

        const RecipeBays::Turns turns =
            bays.WholeBatch(room, cursor, giving, roomCounts.Equal(roomCounts.Largest()) & giving);
        const PlainDeal expected = DealPlainly(offers, cursor, roomCounts.Total());
        EXPECT_EQ(turns.first, expected.units.front());
        EXPECT_EQ(turns.next, expected.next);
    }
}

}  // namespace
}  // namespace Quorvel::Core
