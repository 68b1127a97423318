/*
 * Builds save records by playing or editing a shop from code, each on top of a simpler one.
 * `MidShop` and `CappedShop` start from `OpenShop`, and `HostileLotsShop` rebuilds the stock of
 * `CappedShop`, so a change to one reaches those above it. Records are handed over by value.
 */
#include "Support/Shops.h"

#include <algorithm>

#include "Core/Economy.h"
#include "Core/TutorialProgress.h"

namespace Quorvel::Testing {
namespace {

using Core::Economy;
using Core::WorkshopSpecialization;

// Raises only the shop the game is in at the time, so travel to a location before calling this.
// Recipes not offered and rooms not open there keep their values.
void RaiseActiveShopToItsCaps(Economy& game) {
    Core::SaveState& state = game.State();
    for (int recipe = 0; recipe < Economy::RecipeCount; ++recipe) {
        if (!game.IsRecipeOffered(recipe)) continue;
        state.recipes[recipe].unlocked = true;
        state.recipes[recipe].level = Economy::MaxLevel;
        state.recipes[recipe].researchLevel = Economy::MaxResearchLevel;
    }
    for (int room = 0; room < Economy::RoomCount; ++room) {
        if (!game.IsRoomOpen(room)) continue;
        state.roomProcessors[room].level = state.deliveries[room].level = Economy::MaxLevel;
        game.SetSpecialization(room, WorkshopSpecialization::Speed);
    }
    state.counter.level = Economy::MaxCounterLevel;
    for (Core::ManagerState& manager : state.managers) manager.hired = true;
}

}  // namespace

Core::SaveState OpenShop() {
    Core::SaveState state = Economy().State();
    Core::TutorialProgress::Start(state);
    // `Advance` does the work within the condition; the tour is through once it returns false.
    while (Core::TutorialProgress::Advance(state)) {
    }
    Core::TutorialProgress::Finish(state);
    return state;
}

Core::SaveState MidShop() {
    Core::SaveState state = OpenShop();
    state.gold = 2.6e6;
    state.gems = 34;
    state.completedOrders = 4;
    for (const int recipe : {0, 1, 2, 3, 4}) {
        state.recipes[recipe].unlocked = true;
        state.recipes[recipe].level = 40;
    }
    state.counter.level = 60;
    state.managers[0].hired = state.managers[1].hired = true;
    state.ownedThemes[1] = true;
    state.ownedDecor[1] = state.ownedDecor[2] = true;
    // The shop, where the game opens.
    state.roomThemes[3] = 1;
    state.roomDecor[3] = 2;
    state.orders[0].delivered = state.orders[0].quantity;
    return Economy(state).State();
}

Core::SaveState CappedShop() {
    Core::SaveState start = OpenShop();
    start.gold = 1e12;
    start.gems = 500;
    start.completedOrders = 500;
    start.renovations = 1;
    start.unlockedLocations.assign(Economy::LocationCount, true);

    Economy game(start);
    // Location 1 comes last because the game stays where it travelled to last. Each stop runs for
    // 20 seconds before its orders are claimed.
    for (const int location : {0, 2, 3, 4, 1}) {
        game.TravelToLocation(location);
        RaiseActiveShopToItsCaps(game);
        game.Tick(20);
        game.ClaimAllOrders();
    }
    game.SelectRareRecipe(1, true);
    game.Tick(300);
    // Boosts follow the last `Tick`, so none of their time has run yet.
    game.BuyProductionBoost();
    for (int manager = 0; manager < Economy::ManagerCount; ++manager) game.ActivateManager(manager);
    return game.State();
}

Core::SaveState HostileLotsShop() {
    Economy game(CappedShop());
    Core::SaveState& state = game.State();
    for (std::vector<Core::StationState>* teams : {&state.roomProcessors, &state.deliveries}) {
        for (Core::StationState& team : *teams) {
            std::ranges::fill(team.batch, 0);
            team.cargo.clear();
            team.progress = 0;
        }
    }
    state.readyLots.clear();
    state.shopLots.clear();
    // Shared by both `addUnits` calls below and never reset, so no two lots have the same price,
    // even across the two lists.
    double price = 1;
    const auto addUnits = [&](std::vector<Core::ProductLot>& lots, int Core::RecipeState::*stock, auto capacity) {
        // Each round adds one lot for every unlocked recipe with room left. With capacities 2 and
        // 3 for recipes 0 and 1, the lots run 0, 1, 0, 1, 1, and the fourth round adds nothing and
        // ends it.
        for (int unit = 0;; ++unit) {
            bool added = false;
            for (int recipe = 0; recipe < Economy::RecipeCount; ++recipe) {
                if (!state.recipes[recipe].unlocked || unit >= (game.*capacity)(recipe)) continue;
                lots.push_back({.recipe = recipe, .quantity = 1, .location = 1, .unitValue = price++});
                // Keeps the recipe's count equal to its lots in the list.
                state.recipes[recipe].*stock = unit + 1;
                added = true;
            }
            if (!added) return;
        }
    };
    addUnits(state.readyLots, &Core::RecipeState::ready, &Economy::ReadyCapacity);
    addUnits(state.shopLots, &Core::RecipeState::finished, &Economy::FinishedCapacity);
    return state;
}

}  // namespace Quorvel::Testing
