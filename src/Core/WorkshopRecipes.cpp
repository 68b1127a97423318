/*
 * Handles what sets one crafting room apart: its specialization and its rare recipe. Stored
 * choices pass through getters that check whether they apply at present, and the speed methods
 * build on those getters. Rare recipes are revealed by the number of completed orders and stay
 * revealed. Initialization sizes the per-room lists, reveals what is due, and only then repairs
 * the choices that depend on it.
 */
#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "Core/Bounds.h"
#include "Core/Economy.h"

namespace Quorvel::Core {
namespace {

constexpr int SpecializationLevel = 10;
constexpr double RareCraftSpeed = 0.5;

struct Mode {
    double craftSpeed;
    double dispatchSpeed;
    const char* description;
};

/// One row for each `WorkshopSpecialization`.
constexpr std::array<Mode, 4> Modes{{
    {1, 1, "Standard batches, speed and value. Specialize at team level 10."},
    {1.5, 1.5, "1.5x crafting and delivery speed."},
    {0.75, 1, "2x crafted sale value; 0.75x crafting speed."},
    {0.8, 0.8, "2x batch size; 0.8x crafting and delivery speed."},
}};

// The range must match the rows of `Modes`, because `ModeOf` uses the value as an index.
bool ValidMode(WorkshopSpecialization mode) {
    return mode >= WorkshopSpecialization::Standard && mode <= WorkshopSpecialization::Bulk;
}

const Mode& ModeOf(WorkshopSpecialization mode) {
    // An unknown mode gets the first row, the standard one.
    return Modes[ValidMode(mode) ? static_cast<int>(mode) : 0];
}

int CountRare(const std::vector<ProductLot>& lots, int room) {
    int units = 0;
    for (const ProductLot& lot : lots) {
        if (lot.rare && Catalogue::RoomForRecipe(lot.recipe) == room) units = Add(units, lot.quantity);
    }
    return units;
}

}  // namespace

// Takes the level as an argument, so the mode can be asked for at a level other than the room's
// own. Below level 10 the stored choice is ignored but not erased.
WorkshopSpecialization Economy::ModeAt(int room, int level) const {
    if (!ValidRoom(room) || level < SpecializationLevel) return WorkshopSpecialization::Standard;
    return state_->workshops[room].specialization;
}

WorkshopSpecialization Economy::GetSpecialization(int room) const {
    return IsRoomOpen(room) ? ModeAt(room, state_->roomProcessors[room].level) : WorkshopSpecialization::Standard;
}

bool Economy::CanSpecialize(int room) const {
    return IsShopOpen() && IsRoomOpen(room) && state_->roomProcessors[room].level >= SpecializationLevel;
}

bool Economy::SetSpecialization(int room, WorkshopSpecialization mode) {
    // `CanSpecialize` comes before the read of `workshops`, so a room that is not open is never
    // looked up there.
    if (!ValidMode(mode) || !CanSpecialize(room) || state_->workshops[room].specialization == mode) return false;
    state_->workshops[room].specialization = mode;
    return true;
}

std::string Economy::SpecializationDescription(WorkshopSpecialization mode) {
    return ModeOf(mode).description;
}

double Economy::ModeSpeed(WorkshopSpecialization mode) {
    return ModeOf(mode).craftSpeed;
}

double Economy::RareSpeed(int room) const {
    return IsRareRecipeSelected(room) ? RareCraftSpeed : 1;
}

double Economy::CraftModeSpeed(int room) const {
    // The factors multiply: a bulk room making its rare recipe works at 0.8 * 0.5 = 0.4 of the
    // location's speed. Delivery, below, uses only the mode's own factor.
    return LocationCraftSpeed() * (ModeSpeed(GetSpecialization(room)) * RareSpeed(room));
}

double Economy::DispatchModeSpeed(int room) const {
    return ModeOf(GetSpecialization(room)).dispatchSpeed;
}

bool Economy::IsRareRecipeUnlocked(int room) const {
    return ValidRoom(room) && state_->rareRecipes[room];
}

bool Economy::IsRareRecipeSelected(int room) const {
    // The stored choice counts only while the recipe is revealed and the room is open.
    return IsRareRecipeUnlocked(room) && state_->workshops[room].rareRecipeSelected && IsRoomOpen(room);
}

bool Economy::SelectRareRecipe(int room, bool selected) {
    if (!IsShopOpen() || !IsRoomOpen(room) || !IsRareRecipeUnlocked(room)) return false;
    if (state_->workshops[room].rareRecipeSelected == selected) return false;
    state_->workshops[room].rareRecipeSelected = selected;
    return true;
}

int Economy::RareDiscoveryTarget(int room) {
    return ValidRoom(room) ? DiscoveryTargets[room] : 0;
}

std::string Economy::RareDiscoveryProgress(int room) const {
    if (!ValidRoom(room)) return {};
    if (IsRareRecipeUnlocked(room)) return "DISCOVERED";
    const int target = DiscoveryTargets[room];
    // The count is capped, so 63 orders against a target of 50 would read "50 / 50" until the
    // recipe is revealed.
    return fmt::format("{} / {} orders completed", std::min(state_->completedOrders, target), target);
}

std::string Economy::RareRecipeName(int room) {
    return ValidRoom(room) ? RareNames[room] : "";
}

std::string Economy::RareRecipeDescription(int room) {
    if (!ValidRoom(room)) return {};
    return "A rare product from this workshop's materials. 3x sale value; half crafting speed. "
           "Counts toward its product family's orders.";
}

int Economy::RareReadyCount(int room) const {
    return CountRare(state_->readyLots, room);
}

int Economy::RareShopCount(int room) const {
    return CountRare(state_->shopLots, room);
}

int Economy::RareStock(int room) const {
    if (!ValidRoom(room)) return 0;
    // Adds up finished goods at each stage: ready, on delivery, in the shop and at the counter.
    return RareReadyCount(room) + CountRare(state_->deliveries[room].cargo, room) + RareShopCount(room) +
           CountRare(state_->counter.cargo, room);
}

int Economy::RareTotalSold(int room) const {
    return ValidRoom(room) ? state_->rareSales[room] : 0;
}

/// Returns the name of the last recipe it revealed, or nothing.
std::string Economy::DiscoverRareRecipes() {
    std::string discovery;
    for (int room = 0; room < RoomCount; ++room) {
        // Recipes already revealed are passed over, so calling this again is harmless and returns
        // an empty name.
        if (state_->rareRecipes[room] || state_->completedOrders < DiscoveryTargets[room]) continue;
        state_->rareRecipes[room] = true;
        // When one call reveals several, all are marked but the name of the highest room replaces
        // the earlier ones.
        discovery = RareNames[room];
    }
    return discovery;
}

void Economy::InitializeWorkshops() {
    SaveState& state = *state_;
    // The lists are sized before anything else because the steps below index them for every room.
    // Rooms already stored keep their entries.
    state.workshops.resize(RoomCount);
    state.rareRecipes.resize(RoomCount);
    state.rareSales.resize(RoomCount);
    DiscoverRareRecipes();  // A save from before rare recipes may have earned some.
    for (int room = 0; room < RoomCount; ++room) {
        WorkshopState& workshop = state.workshops[room];
        if (!ValidMode(workshop.specialization)) workshop.specialization = WorkshopSpecialization::Standard;
        // Follows the discovery above, so a selection survives if its recipe has just been
        // revealed.
        if (!state.rareRecipes[room]) workshop.rareRecipeSelected = false;
        state.rareSales[room] = BoundCount(state.rareSales[room]);
    }
    RebuildLots();
}

}  // namespace Quorvel::Core
