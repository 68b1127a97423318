/*
 * Opens the shop's locations one after another, derives names, speeds and room access from the
 * active one, and pays gems for a badge once a location is far enough along. The methods share the
 * save state, whose lists per location are mostly read after a range check on the number alone, so
 * InitializeLocations has to size them first. The unlocking and badge actions run their own check
 * before they change anything, and return false when it fails.
 */
#include <fmt/format.h>

#include <algorithm>

#include "Base/NumberFormat.h"
#include "Core/Bounds.h"
#include "Core/Economy.h"

namespace Quorvel::Core {
namespace {

// What a location's badge asks for, and what it pays for each step along the map.
constexpr int BadgeCounterLevel = 100;
constexpr int BadgeRecipes = 16;
constexpr int BadgeSales = 1000;
constexpr int BadgeGemsPerLocation = 5;

/// Recipes are repaired before locations are, so the stored number may still be anything.
int ActiveOrFirst(const SaveState& state) {
    return Catalogue::LocationOrFirst(state.activeLocation);
}

std::string Grouped(double value) {
    return FormatGrouped(value, NumberCulture::Invariant());
}

}  // namespace

// Takes numbers out of range too, -1 included, and answers false, so callers may ask about
// `location - 1` without a check of their own.
bool Economy::IsLocationUnlocked(int location) const {
    return ValidLocation(location) && state_->unlockedLocations[location];
}

// Location 0 never passes: either it is open already, or the question about -1 comes back false.
// The sales of `location - 1` can therefore be read below.
bool Economy::CanUnlockLocation(int location) const {
    if (!IsShopOpen() || !ValidLocation(location)) return false;
    if (IsLocationUnlocked(location) || !IsLocationUnlocked(location - 1)) return false;
    const LocationDefinition& definition = LocationDefinitions[location];
    // The sales must have been made at the location before this one, while completed orders and
    // gold are single figures for the whole save.
    return state_->counter.level >= definition.requiredCounterLevel &&
           state_->locationSales[location - 1] >= definition.requiredPreviousSales &&
           state_->completedOrders >= definition.requiredOrders && state_->gold >= definition.unlockCost;
}

// Pays and opens but does not travel: the active location stays as it was. The check has made sure
// that the gold covers the cost.
bool Economy::UnlockLocation(int location) {
    if (!CanUnlockLocation(location)) return false;
    state_->gold -= LocationDefinitions[location].unlockCost;
    state_->unlockedLocations[location] = true;
    return true;
}

std::string Economy::LocationRequirements(int location) const {
    if (!ValidLocation(location)) return {};
    if (location == 0) return "Your original market. Return travel is free.";
    if (IsLocationUnlocked(location)) {
        return "Unlocked. Travel is free. Each shop keeps its own stations, recipes, stock and orders. "
               "Away shops pause; your active shop earns offline.";
    }
    // From here on the location is at least 1, so there is one before it. The text shows the same
    // thresholds that CanUnlockLocation tests, and has to change along with them.
    const LocationDefinition& definition = LocationDefinitions[location];
    const std::string& previous = LocationDefinitions[location - 1].name;
    std::string text = fmt::format("Counter level {} / {}", state_->counter.level, definition.requiredCounterLevel);
    text += fmt::format("\n{} goods sold: {} / {}", previous, Grouped(state_->locationSales[location - 1]),
                        Grouped(definition.requiredPreviousSales));
    text += fmt::format("\nOrders claimed: {} / {}", state_->completedOrders, definition.requiredOrders);
    text += fmt::format("\nUnlock: {} gold", Grouped(definition.unlockCost));
    if (!IsLocationUnlocked(location - 1)) text += fmt::format("\nOpen {} first", previous);
    return text;
}

std::string Economy::ActiveLocationName() const {
    return LocationDefinitions[ActiveOrFirst(*state_)].name;
}

double Economy::LocationCraftSpeed() const {
    return LocationDefinitions[ActiveOrFirst(*state_)].craftSpeed;
}

double Economy::LocationValueMultiplier() const {
    return LocationDefinitions[ActiveOrFirst(*state_)].valueMultiplier;
}

// A negative number stands for the active location. The stored number is checked like any other,
// so one out of range gives the neutral factor 1.
double Economy::LocationUpgradeMultiplier(int location) const {
    if (location < 0) location = state_->activeLocation;
    return ValidLocation(location) ? UpgradeMultipliers[location] : 1;
}

bool Economy::IsRoomAvailable(int room) const {
    if (!ValidRoom(room)) return false;
    // The list may be shorter than the number of rooms until InitializeLocalRoomAccess has sized
    // it. A missing entry counts as not retained.
    const bool retained = room < std::ssize(state_->retainedRoomAccess) && state_->retainedRoomAccess[room];
    return OffersRoom(ActiveOrFirst(*state_), room) || retained || IsRoomOpen(room);
}

bool Economy::IsRecipeOffered(int recipe) const {
    return IsRoomAvailable(RoomForRecipe(recipe));
}

// Counts the recipes whose room is available, whether or not they are unlocked yet.
int Economy::OfferedRecipeCount() const {
    int offered = 0;
    for (int recipe = 0; recipe < RecipeCount; ++recipe) offered += IsRecipeOffered(recipe) ? 1 : 0;
    return offered;
}

// Walks up the chain of prerequisites past those that are not offered here. If recipe 9 needs 6
// and 6 needs 2, but 6 is not offered, the answer for 9 is 2. A negative result means that no
// offered prerequisite is left.
int Economy::PrerequisiteForLocation(int recipe) const {
    int prerequisite = PrerequisiteForRecipe(recipe);
    while (prerequisite >= 0 && !IsRecipeOffered(prerequisite)) prerequisite = PrerequisiteForRecipe(prerequisite);
    return prerequisite;
}

std::string Economy::ProductName(int recipe, int location) const {
    if (location < 0) location = state_->activeLocation;
    return ValidRecipe(recipe) && ValidLocation(location) ? RegionalProductNames[recipe][location] : "";
}

std::string Economy::LotProductName(const ProductLot& lot) const {
    if (!ValidRecipe(lot.recipe)) return {};
    // A lot of no known location sells as the first market's, so it is named there too.
    const int location = LocationOrFirst(lot.location);
    // A rare lot is named after its room's rare recipe instead of its own, so rare lots of two
    // recipes from one room share a name.
    if (!lot.rare) return ProductName(lot.recipe, location);
    return RareRecipeName(RoomForRecipe(lot.recipe)) + " · " + LocationDefinitions[location].name;
}

std::string Economy::LocationAchievementName(int location) {
    return ValidLocation(location) ? RegionalAchievementNames[location] : "";
}

// Grows along the map: 5 gems for location 0, 15 for location 2. An invalid location is worth
// nothing.
int Economy::LocationAchievementReward(int location) {
    return ValidLocation(location) ? BadgeGemsPerLocation * (location + 1) : 0;
}

bool Economy::LocationAchievementClaimed(int location) const {
    return ValidLocation(location) && state_->locationAchievements[location];
}

std::string Economy::LocationAchievementProgress(int location) const {
    if (!ValidLocation(location)) return {};
    if (LocationAchievementClaimed(location)) return "Badge earned";
    // The count is cut off at its target, so 1200 sales show as 1000/1000.
    const auto outOf = [](int count, int target) { return fmt::format("{}/{}", std::min(count, target), target); };
    return fmt::format("Counter {} | Products {} | Sold {}", outOf(LocationCounterLevel(location), BadgeCounterLevel),
                       outOf(LocationRecipeCount(location), BadgeRecipes),
                       outOf(state_->locationSales[location], BadgeSales));
}

// The unlocked test also turns away numbers out of range, so it has to stay ahead of the read from
// `locationSales`.
bool Economy::CanClaimLocationAchievement(int location) const {
    return IsShopOpen() && IsLocationUnlocked(location) && !LocationAchievementClaimed(location) &&
           LocationCounterLevel(location) >= BadgeCounterLevel && state_->locationSales[location] >= BadgeSales &&
           LocationRecipeCount(location) >= BadgeRecipes;
}

// The claimed mark makes a second call fail, so a badge pays once.
bool Economy::ClaimLocationAchievement(int location) {
    if (!CanClaimLocationAchievement(location)) return false;
    state_->locationAchievements[location] = true;
    state_->gems = Add(state_->gems, LocationAchievementReward(location));
    return true;
}

void Economy::InitializeLocations() {
    SaveState& state = *state_;
    if (state.locationVersion <= 0) {
        // A save from before locations did all its trade at the first one.
        state.activeLocation = 0;
        state.unlockedLocations.clear();
        // The shop's totals become the first location's figures. The resizing below adds zeros for
        // the others.
        state.locationSales = {state.totalSold};
        state.locationEarnings = {state.lifetimeGold};
    }
    state.unlockedLocations.resize(LocationCount);
    state.locationSales.resize(LocationCount);
    state.locationEarnings.resize(LocationCount);
    state.locationAchievements.resize(LocationCount);
    // Has to run upwards, since each test reads the entry before it, which must be repaired by
    // then. Stored flags of true, false, true become true, false, false.
    for (int location = 0; location < LocationCount; ++location) {
        // Locations open in order, so a gap locks everything after it.
        state.unlockedLocations[location] =
            location == 0 || (IsLocationUnlocked(location) && IsLocationUnlocked(location - 1));
        state.locationSales[location] = BoundCount(state.locationSales[location]);
        state.locationEarnings[location] = BoundGold(state.locationEarnings[location]);
    }
    // Has to follow the loop, which may just have locked the active location. A stored number out
    // of range ends up at the first location too.
    if (!IsLocationUnlocked(state.activeLocation)) state.activeLocation = 0;
    state.locationVersion = LocationVersion;
}

/// A room in use stays available for good, through renovations too, even where the location does not offer it.
void Economy::InitializeLocalRoomAccess() {
    // This pass sets flags and clears none, so a room that has closed since keeps the access it
    // once gained.
    state_->retainedRoomAccess.resize(RoomCount);
    for (int room = 0; room < RoomCount; ++room) {
        if (IsRoomOpen(room) && !OffersRoom(ActiveOrFirst(*state_), room)) state_->retainedRoomAccess[room] = true;
    }
}

}  // namespace Quorvel::Core
