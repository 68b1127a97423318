/*
 * Makes shops in the shape of old saves, and widens states to the shape that a migration should
 * give them. The fixture is a current economy that is played for a while, repriced and then
 * narrowed to eight products; narrowing throws where the cut would lose goods. Widening is done
 * with plain resizes, so the added entries hold defaults. The JSON functions edit the encoded
 * state or its text and leave the state itself alone.
 */
#include "QA/Saves/LegacyShops.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <span>

#include "Base/Json.h"
#include "QA/Harness/FixtureShop.h"
#include "QA/Saves/LegacyRecords.h"

namespace Quorvel::QA {
namespace {

using Core::Economy;
using Core::ProductLot;
using Core::SaveState;
using Core::StationState;

/// The entries of the products that came after the legacy ones.
template <class T>
std::span<const T> Appended(const std::vector<T>& byRecipe) {
    // The offset may not pass the end of the span, so a catalogue of six entries gives an offset
    // of 6 and an empty result.
    return std::span(byRecipe).subspan(std::min<std::size_t>(LegacyRecipeCount, byRecipe.size()));
}

void SetHistoricalLotPrice(const SaveState& state, ProductLot& lot) {
    // With research level 2 and two renovations the factor is 2.25 * 0.65 * 2, or 2.925 times the
    // base price.
    lot.unitValue = Economy::Recipes[lot.recipe].basePrice * std::pow(1.5, state.recipes[lot.recipe].researchLevel) *
                    0.65 * (1 + 0.5 * state.renovations);
}

void SetHistoricalPrices(SaveState& state) {
    for (ProductLot& lot : state.readyLots) SetHistoricalLotPrice(state, lot);
    for (ProductLot& lot : state.shopLots) SetHistoricalLotPrice(state, lot);
    for (StationState* station : StationsOf(state)) {
        for (ProductLot& lot : station->cargo) SetHistoricalLotPrice(state, lot);
    }
    // The old total rests on the unit values just replaced, so it is summed again after the loop
    // above has repriced the counter's lots, which StationsOf includes.
    state.counter.reservedValue = 0;
    for (const ProductLot& lot : state.counter.cargo) state.counter.reservedValue += lot.unitValue * lot.quantity;
}

bool HasProgress(const Core::RecipeState& recipe) {
    return recipe.unlocked || recipe.raw != 0 || recipe.ready != 0 || recipe.finished != 0 ||
           recipe.totalProduced != 0 || recipe.totalCrafted != 0 || recipe.totalSold != 0;
}

void TrimLegacyBatch(StationState& station) {
    if (std::ranges::any_of(Appended(station.batch), [](int units) { return units != 0; })) {
        throw InvalidOperationException("A legacy fixture cannot discard appended cargo.");
    }
    // Lots are checked but not cut: one for product 8 or above would point past the shortened
    // catalogue.
    if (std::ranges::any_of(station.cargo, [](const ProductLot& lot) { return lot.recipe >= LegacyRecipeCount; })) {
        throw InvalidOperationException("A legacy fixture cannot discard appended lot metadata.");
    }
    station.batch.resize(LegacyRecipeCount);
}

void EraseKey(Json& json, const std::string& key) {
    if (!json.is_structured()) return;
    if (json.is_object()) json.erase(key);
    // The key is erased before the children are walked, so the erasure cannot disturb this loop.
    for (Json& child : json) EraseKey(child, key);
}

}  // namespace

SaveState CreateLegacyEightFixture() {
    SaveState start = NewOpenEconomy().State();
    for (int recipe = 0; recipe < LegacyRecipeCount; ++recipe) {
        start.recipes[recipe] = {.unlocked = true, .level = 12, .researchLevel = recipe};
    }
    for (StationState& team : start.roomProcessors) team.level = 25;
    start.counter.level = 25;
    start.completedOrders = 7;
    start.claimedGoals[6] = true;

    Economy game(std::move(start));
    for (const int manager : {0, 1}) {
        game.HireManager(manager);
        game.ActivateManager(manager);
    }
    game.Tick(17.375);

    SaveState state = game.State();
    state.gems = 231;
    state.gold = 654321;
    state.lastSavedUtcTicks = FixtureSavedAt;
    // Prices follow the tick, which can make new lots, and precede the trim, because each lot's
    // recipe indexes the catalogue.
    SetHistoricalPrices(state);
    state.orders[0].goldReward = 777;
    state.orders[0].delivered = std::min(2, state.orders[0].quantity);
    TrimToLegacyEight(state);
    return state;
}

void TrimToLegacyEight(SaveState& state) {
    if (std::ranges::any_of(Appended(state.recipes), HasProgress)) {
        throw InvalidOperationException("A legacy fixture cannot discard appended product progress.");
    }
    state.recipes.resize(LegacyRecipeCount);
    for (StationState* station : StationsOf(state)) TrimLegacyBatch(*station);
}

void ExpandExpectedCatalogue(SaveState& state) {
    state.recipes.resize(Economy::RecipeCount);
    for (StationState* station : StationsOf(state)) station->batch.resize(Economy::RecipeCount);
}

void ExpandExpectedLegacy(SaveState& expected) {
    expected.processor.reset();
    expected.schemaVersion = 7;
    expected.shopOpened = true;
    expected.roomProcessors.resize(Economy::RoomCount);
    expected.deliveries.resize(Economy::RoomCount);
    ExpandExpectedCatalogue(expected);
}

std::string JsonWithout(const SaveState& state, std::initializer_list<std::string_view> keys) {
    Json json = Encode(state);
    for (const std::string_view key : keys) EraseKey(json, std::string(key));
    return PrintJson(json);
}

std::string WithoutOpeningFlag(const SaveState& state) {
    return JsonWithout(state, {"shopOpened"});
}

// The first label found is the one replaced, and it must stand in the text with no space after the
// colon. If it is absent, find gives npos and replace throws std::out_of_range.
std::string Relabelled(std::string json, int schema, int claimedSchema) {
    const auto label = [](int number) { return fmt::format("\"schemaVersion\":{}", number); };
    return json.replace(json.find(label(schema)), label(schema).size(), label(claimedSchema));
}

}  // namespace Quorvel::QA
