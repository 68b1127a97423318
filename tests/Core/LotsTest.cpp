/*
 * Checks LotStock against a plain vector of lots that is changed by a search and an erase. The
 * main test makes random moves on both and compares what the stock hands out with the plain list's
 * first lot of the same recipe. A stock works on a list it is given, so the tests let it go out of
 * scope before they compare that list as a whole. The other tests cover additions without units
 * and a very long save.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <random>

#include "Core/Economy.h"
#include "Core/Lots.h"
#include "Support/Shops.h"

namespace Quorvel::Core {
namespace {

/// Takes from the recipe's first lot in the plain way, by a search and an erase.
void TakePlainly(std::vector<ProductLot>& lots, int recipe, int quantity) {
    // A lot of the recipe must exist and hold at least this quantity: the search result is used
    // unchecked, and a larger take would leave a negative lot in the list.
    const auto first = std::ranges::find(lots, recipe, &ProductLot::recipe);
    first->quantity -= quantity;
    if (first->quantity == 0) lots.erase(first);
}

/// The plain list's first lot of the recipe, if any.
std::optional<ProductLot> FirstOf(const std::vector<ProductLot>& lots, int recipe) {
    const auto first = std::ranges::find(lots, recipe, &ProductLot::recipe);
    return first == lots.end() ? std::nullopt : std::optional(*first);
}

TEST(LotStock, MovesGoodsInTheOrderOfAPlainList) {
    const struct {
        const char* name;
        int startingLots;
        int prices;  // Few prices make lots merge; many keep them apart, and the list long.
        bool twins;  // The list starts with two lots of the same goods, which only the first of may take more.
    } cases[]{
        {"short", 6, 3, false},
        {"short with twins", 6, 3, true},
        {"long", 400, 5000, false},
        {"long with twins", 400, 5000, true},
        {"growing past the index", 100, 1000, false},
    };
    for (const auto& test : cases) {
        std::mt19937 random(7);
        const auto below = [&](int limit) { return static_cast<int>(random() % limit); };
        std::optional<ProductLot> twin;
        const auto someLot = [&] {
            if (twin && below(4) == 0)
                return ProductLot{twin->recipe, 1 + below(3), twin->location, twin->rare, twin->unitValue};
            return ProductLot{.recipe = below(4),
                              .quantity = 1 + below(3),
                              .location = below(2),
                              .rare = below(5) == 0,
                              .unitValue = 1.5 * below(test.prices)};
        };
        std::vector<ProductLot> plain;
        for (int lot = 0; lot < test.startingLots; ++lot) AddLot(plain, someLot());
        if (test.twins) {
            // Inserted directly instead of through AddLot, so that the first and the last lot stay
            // apart though they hold the same goods. From here on about a quarter of the new lots
            // are of these goods too.
            plain.insert(plain.begin(), plain.back());
            plain.back().quantity = 2;
            twin = plain.back();
        }
        std::vector<ProductLot> stocked = plain;

        // Each round builds a new stock from what the last one left in the list, so goods lost or
        // reordered on the way in or out show up in the moves that follow.
        for (int round = 0; round < 20; ++round) {
            LotStock stock(stocked);
            for (int move = 0; move < 300; ++move) {
                const int recipe = below(4);
                const std::optional<ProductLot> first = FirstOf(plain, recipe);
                ASSERT_EQ(first.has_value(), stock.Oldest(Recipe(recipe)) != nullptr) << test.name;
                if (first) {
                    ASSERT_EQ(*first, *stock.Oldest(Recipe(recipe))) << test.name;
                }
                // Taking a little more often than adding lets lists of either length empty and fill again.
                if (first && below(5) < 3) {
                    // At most the first lot's quantity, so a take stays within one lot. Taking all
                    // of it must bring the recipe's next lot forward.
                    const int quantity = 1 + below(first->quantity);
                    ProductLot expected = *first;
                    expected.quantity = quantity;
                    EXPECT_EQ(stock.Take(Recipe(recipe), quantity), expected) << test.name;
                    TakePlainly(plain, recipe, quantity);
                } else {
                    const ProductLot lot = someLot();
                    stock.Add(lot);
                    AddLot(plain, lot);
                }
            }
        }
        EXPECT_EQ(stocked, plain) << test.name;
    }
}

TEST(LotStock, IgnoresEmptyLots) {
    std::vector<ProductLot> lots{{.recipe = 2, .quantity = 4, .unitValue = 3}};
    {
        LotStock stock(lots);
        stock.Add({.recipe = 2, .quantity = 0, .unitValue = 3});
        // A negative lot must not turn the 4 units into 2, and the empty lot of recipe 5 must not
        // add an entry.
        stock.Add({.recipe = 2, .quantity = -2, .unitValue = 3});
        stock.Add({.recipe = 5, .quantity = 0, .unitValue = 3});
    }
    EXPECT_EQ(lots, (std::vector<ProductLot>{{.recipe = 2, .quantity = 4, .unitValue = 3}}));
}

TEST(LotStock, ASaveOfManyOneUnitLotsKeepsThemAllInOrder) {
    const SaveState hostile = Testing::HostileLotsShop();
    const SaveState loaded = Economy(hostile).State();
    // The count is checked on its own because the two comparisons below would also hold for a shop
    // without lots.
    EXPECT_EQ(loaded.readyLots.size() + loaded.shopLots.size(), 64'960u);
    EXPECT_EQ(loaded.readyLots, hostile.readyLots);
    EXPECT_EQ(loaded.shopLots, hostile.shopLots);
}

}  // namespace
}  // namespace Quorvel::Core
