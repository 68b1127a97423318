/*
 * Builds an economy from a new or stored record by migrating it and then running the repairs in a
 * fixed order, and answers simple questions about unlocked recipes.
 */
#include "Core/Economy.h"

#include <algorithm>
#include <utility>

#include "Core/Migration.h"

namespace Quorvel::Core {

Economy::Economy() : Economy(SaveState{}) {}

Economy::Economy(SaveState state) : state_(std::make_shared<SaveState>(std::move(state))) {
    Migrate(*state_);
    Initialize();
}

void Economy::Initialize() {
    // Each step may rely on the ones before it and on nothing after it.
    Sanitize();
    InitializeLocations();
    InitializeWorkshops();
    EnsureOrders();
    // Settles the theme list and active theme, which `InitializeCustomization` then uses for
    // bundles and room themes.
    InitializeCommerce();
    InitializeCustomization();
    InitializeOfflineSummary();
    InitializeLocationProgress();
    lastDiscovery_.clear();
    lastCustomizationUnlock_.clear();
}

bool Economy::IsRoomOpen(int room) const {
    // An invalid room has an empty recipe list and so counts as closed.
    return std::ranges::any_of(RecipesInRoom(room), [this](int recipe) { return IsRecipeUnlocked(recipe); });
}

int Economy::CountUnlocked() const {
    return static_cast<int>(std::ranges::count_if(state_->recipes, &RecipeState::unlocked));
}

}  // namespace Quorvel::Core
