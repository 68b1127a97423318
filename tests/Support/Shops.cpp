#include "Support/Shops.h"

#include "Core/Economy.h"
#include "Core/TutorialProgress.h"

namespace Quorvel::Testing {
namespace {

using Core::Economy;
using Core::WorkshopSpecialization;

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
    while (Core::TutorialProgress::Advance(state)) {
    }
    Core::TutorialProgress::Finish(state);
    return state;
}

Core::SaveState CappedShop() {
    Core::SaveState start = OpenShop();
    start.gold = 1e12;
    start.gems = 500;
    start.completedOrders = 500;
    start.renovations = 1;
    start.unlockedLocations.assign(Economy::LocationCount, true);

    Economy game(start);
    for (const int location : {0, 2, 3, 4, 1}) {
        game.TravelToLocation(location);
        RaiseActiveShopToItsCaps(game);
        game.Tick(20);
        game.ClaimAllOrders();
    }
    game.SelectRareRecipe(1, true);
    game.Tick(300);
    game.BuyProductionBoost();
    for (int manager = 0; manager < Economy::ManagerCount; ++manager) game.ActivateManager(manager);
    return game.State();
}

}  // namespace Quorvel::Testing
