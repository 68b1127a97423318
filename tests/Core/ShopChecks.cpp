/*
 * Builds and judges shop states for the core tests. The soundness check runs through many small
 * rules, throws at the first broken one, and turns that exception into a failed assertion carrying
 * its text. One set of rules serves both the active shop, held in the save state itself, and the
 * shops stored per location, as the two types share their member names. A separate comparison
 * shows where two states part by way of their JSON.
 */
#include "ShopChecks.h"

#include <algorithm>
#include <stdexcept>

#include "Core/Bounds.h"
#include "Core/SaveJson.h"
#include "Support/Shops.h"

namespace Quorvel::Core {
namespace {

void Check(bool holds, const char* what) {
    if (!holds) throw std::logic_error(what);
}

// Both ends are included, and NaN fails, since every ordered comparison with it is false.
bool Within(double value, double min, double max) {
    return value >= min && value <= max;
}

std::vector<int> UnitsByRecipe(const std::vector<ProductLot>& lots) {
    std::vector<int> units(Economy::RecipeCount);
    for (const ProductLot& lot : lots) {
        // Has to come before the recipe is used as an index below. A lot with nothing in it counts
        // as an error too.
        Check(lot.quantity > 0 && Economy::ValidRecipe(lot.recipe) && Economy::ValidLocation(lot.location),
              "a bad lot");
        Check(Finite(lot.unitValue) && lot.unitValue >= 0, "a bad price");
        units[lot.recipe] += lot.quantity;
    }
    return units;
}

void CheckStation(const StationState& station) {
    Check(station.batch == UnitsByRecipe(station.cargo), "cargo and batch differ");
    Check(Economy::ValidRecipe(station.cursor) && Within(station.progress, 0, 1), "a bad cursor or progress");
    Check(BatchTotal(station) > 0 || (station.progress == 0 && station.reservedValue == 0), "an idle station at work");
}

template <typename Shop>
void CheckStock(const Shop& shop) {
    const std::vector<int> ready = UnitsByRecipe(shop.readyLots);
    const std::vector<int> finished = UnitsByRecipe(shop.shopLots);
    for (int index = 0; index < Economy::RecipeCount; ++index) {
        const RecipeState& recipe = shop.recipes.at(index);
        const StationState& crafting = shop.roomProcessors.at(Economy::RoomForRecipe(index));
        const StationState& delivery = shop.deliveries.at(Economy::RoomForRecipe(index));
        Check(recipe.ready == ready[index] && recipe.finished == finished[index], "stock and lots differ");
        Check(Within(recipe.level, 1, 300) && Within(recipe.progress, 0, 1), "a bad producer");
        Check(Within(recipe.raw, 0, recipe.level * 10 + 40), "ingredients beyond capacity");
        // Goods still being crafted already take up room: at level 10 the ready stock and the
        // batch in work may together reach 10 * 5 + 30 = 80.
        Check(recipe.ready + crafting.batch[index] <= crafting.level * 5 + 30, "crafted goods beyond capacity");
        Check(recipe.finished + delivery.batch[index] <= shop.counter.level * 5 + 30, "a shelf beyond capacity");
        // None of the three can be negative by now, so a sum of 0 means that each is 0.
        Check(recipe.unlocked || recipe.raw + recipe.ready + recipe.finished == 0, "stock of a locked recipe");
        Check(delivery.level == crafting.level, "teams of one room at different levels");
    }
}

template <typename Shop>
void CheckShop(const Shop& shop, int orderSequence) {
    for (const StationState& team : shop.roomProcessors) CheckStation(team);
    for (const StationState& team : shop.deliveries) CheckStation(team);
    CheckStation(shop.counter);
    CheckStock(shop);
    Check(shop.orders.size() == Economy::OrderSlotCount, "a missing order slot");
    for (const CustomerOrderState& order : shop.orders) {
        Check(Within(order.id, 1, orderSequence) && shop.recipes.at(order.recipe).unlocked, "an impossible order");
        Check(Within(order.quantity, 1, 120) && Within(order.delivered, 0, order.quantity), "a miscounted order");
    }
}

}  // namespace

// The recipes are unlocked and the old orders cleared before the Economy is built, so that its new
// orders find these recipes open.
SaveState ShopWith(std::initializer_list<int> recipes) {
    SaveState state = Testing::OpenShop();
    for (const int recipe : recipes) state.recipes[recipe].unlocked = true;
    state.orders.clear();
    state.orderSequence = 0;
    return Economy(state).State();
}

// The function try block covers the whole body. A bad index passed to at() throws
// std::out_of_range, itself a logic_error, so it is reported as a failure as well.
testing::AssertionResult IsSound(const SaveState& state) try {
    Check(Within(state.gold, 0, Economy::MaxGold) && Within(state.lifetimeGold, 0, Economy::MaxGold), "bad gold");
    Check(Within(state.gems, 0, CounterLimit) && Within(state.essence, 0, CounterLimit), "a bad wallet");
    Check(state.unlockedLocations.at(state.activeLocation), "a locked active location");
    Check(!state.locationShops.at(state.activeLocation).initialized, "the active shop is also stored");
    CheckShop(state, state.orderSequence);
    for (const LocationShopState& shop : state.locationShops) {
        if (shop.initialized) CheckShop(shop, state.orderSequence);
    }
    return testing::AssertionSuccess();
} catch (const std::logic_error& fault) {
    return testing::AssertionFailure() << fault.what();
}

testing::AssertionResult SameShop(const SaveState& expected, const SaveState& actual) {
    if (expected == actual) return testing::AssertionSuccess();
    const std::string left = ToCompactJson(expected);
    const std::string right = ToCompactJson(actual);
    // Starts 120 characters ahead of the first difference, or at the beginning if that is nearer:
    // a difference at 500 shows 380 to 539. The start never lies past the end of either text, so
    // substr cannot throw.
    const auto from = std::max<std::ptrdiff_t>(0, std::ranges::mismatch(left, right).in1 - left.begin() - 120);
    return testing::AssertionFailure() << "\nexpected ..." << left.substr(from, 160) << "\n  actual ..."
                                       << right.substr(from, 160);
}

}  // namespace Quorvel::Core
