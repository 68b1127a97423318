#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "ShopChecks.h"
#include "Support/LiteralShop.h"
#include "Support/Shops.h"

namespace Quorvel::Core {
namespace {

struct FloorCase {
    const char* name;
    std::vector<int> counterLevels;
    std::vector<int> craftingLevels;
    bool olderPrices;  // Half of each recipe's shelf is of another place and price, ahead of today's goods.
};

/// The shop at every cap with its teams and counter idle and every stock, level and cursor drawn at random, its lots in
/// a random order and, unless the case asks for older prices, all of today's goods.
SaveState RandomFloor(std::mt19937& random, const FloorCase& test) {
    static const SaveState capped = Testing::CappedShop();
    SaveState state = capped;
    const auto below = [&](int limit) { return static_cast<int>(random() % limit); };
    const auto pick = [&](const std::vector<int>& levels) { return levels[below(std::ssize(levels))]; };
    for (std::vector<StationState>* teams : {&state.roomProcessors, &state.deliveries}) {
        for (StationState& team : *teams) team = StationState{};
    }
    state.counter = StationState{};
    state.counter.level = pick(test.counterLevels);
    for (int room = 0; room < Economy::RoomCount; ++room) {
        state.deliveries[room].level = state.roomProcessors[room].level = pick(test.craftingLevels);
    }
    for (StationState* workplace :
         {&state.counter, &state.roomProcessors[0], &state.roomProcessors[1], &state.roomProcessors[2],
          &state.roomProcessors[3], &state.roomProcessors[4], &state.deliveries[0], &state.deliveries[1],
          &state.deliveries[2], &state.deliveries[3], &state.deliveries[4]}) {
        workplace->cursor = below(Economy::RecipeCount);
    }

    const Economy rules(state);
    std::vector<int> order(Economy::RecipeCount);
    for (int recipe = 0; recipe < Economy::RecipeCount; ++recipe) order[recipe] = recipe;
    std::ranges::shuffle(order, random);
    state.readyLots.clear();
    state.shopLots.clear();
    for (const int recipe : order) {
        RecipeState& stock = state.recipes[recipe];
        if (!stock.unlocked) continue;
        // Empty a quarter of the time, and full now and then.
        const auto some = [&](int capacity) { return below(4) == 0 ? 0 : below(5) == 0 ? capacity : below(capacity); };
        stock.raw = some(rules.RawCapacity(recipe));
        stock.ready = some(rules.ReadyCapacity(recipe));
        stock.finished = some(rules.FinishedCapacity(recipe));
        stock.progress = std::uniform_real_distribution(0.0, 1.0)(random);
        const bool rare = rules.IsRareRecipeSelected(Economy::RoomForRecipe(recipe));
        const ProductLot today{recipe, 0, state.activeLocation, rare, rules.CraftedValue(recipe)};
        const auto stockUp = [&](std::vector<ProductLot>& lots, int units, bool older) {
            if (units == 0) return;
            ProductLot lot = today;
            lot.quantity = units;
            if (older) {
                ProductLot elsewhere{recipe, (units + 1) / 2, 3, false, today.unitValue / 2};
                lots.push_back(elsewhere);
                lot.quantity -= elsewhere.quantity;
            }
            if (lot.quantity > 0) lots.push_back(lot);
        };
        stockUp(state.readyLots, stock.ready, false);
        stockUp(state.shopLots, stock.finished, test.olderPrices);
    }
    return state;
}

TEST(ShopFloor, EveryShortcutMatchesTheLiteralFormOnRandomFloors) {
    // Small batches are dealt; large ones take all a room offers at once, and a well-stocked shelf sells the same few
    // batches again and again; older prices make the floor keep its lots.
    const FloorCase cases[]{
        {"today's goods, small batches", {1, 10, 30}, {1, 10, 25}, false},
        {"today's goods, large batches", {100, 300, 500}, {100, 200, 300}, false},
        {"older prices on the shelf", {1, 30, 100, 500}, {1, 25, 100, 300}, true},
    };
    std::mt19937 random(5);
    for (const FloorCase& test : cases) {
        for (int shop = 0; shop < 25; ++shop) {
            SCOPED_TRACE(testing::Message() << test.name << ", shop " << shop);
            const SaveState start = RandomFloor(random, test);
            Economy tuned(start);
            Economy literal(start);
            for (int tick = 0; tick < 4; ++tick) {
                const double seconds = std::array{1.0 / 60, 0.5, 7.0, 90.0}[random() % 4];
                tuned.Tick(seconds);
                Testing::LiteralShop(literal).Tick(seconds);
                ASSERT_TRUE(SameShop(literal.State(), tuned.State())) << "after " << seconds << " s";
            }
        }
    }
}

}  // namespace
}  // namespace Quorvel::Core
