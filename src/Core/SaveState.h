#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <boost/describe/class.hpp>

#include "Core/Catalogue.h"

// The saved game. Field names and their order are the save file's keys, so neither may change.
// A record that was just read may hold anything, arrays of any length included; `Economy` repairs it.
namespace Quorvel::Core {

/// A crafting room's way of working. Any stored number fits until it is repaired.
enum class WorkshopSpecialization : int { Standard, Speed, Quality, Bulk };

/// Like units in a stock list or in a station's cargo.
struct ProductLot {
    int recipe = 0;
    int quantity = 0;
    int location = 0;  // Where the units were crafted.
    bool rare = false;
    double unitValue = 0;  // Fixed when crafted; later research never reprices it.

    bool operator==(const ProductLot&) const = default;
};
BOOST_DESCRIBE_STRUCT(ProductLot, (), (recipe, quantity, location, rare, unitValue))

/// One recipe's producer and its stock along the chain.
struct RecipeState {
    bool unlocked = false;
    int level = 1;
    int researchLevel = 0;
    int raw = 0;       // Ingredients waiting for the crafting team.
    int ready = 0;     // Crafted goods waiting for delivery.
    int finished = 0;  // Goods on the shelf.
    int totalProduced = 0;
    int totalCrafted = 0;
    int totalSold = 0;
    double progress = 0;
    double tapCooldown = 0;

    bool operator==(const RecipeState&) const = default;
};
BOOST_DESCRIBE_STRUCT(RecipeState, (),
                      (unlocked, level, researchLevel, raw, ready, finished, totalProduced, totalCrafted, totalSold,
                       progress, tapCooldown))

/// A crafting team, a delivery team or the sales counter, with the job it has in hand.
struct StationState {
    int level = 1;
    int cursor = 0;  // The recipe at which the next batch starts filling.
    double progress = 0;
    double tapCooldown = 0;
    double reservedValue = 0;  // Counter only: what the sale under way will pay.
    std::vector<int> batch = std::vector<int>(Catalogue::RecipeCount);  // Units in the job, by recipe.
    int batchCapacity = 0;                                              // The batch size the job was started with.
    double cycleSpeed = 1;                                              // The speed factor the job was started with.
    std::vector<ProductLot> cargo{};

    bool operator==(const StationState&) const = default;
};
BOOST_DESCRIBE_STRUCT(StationState, (),
                      (level, cursor, progress, tapCooldown, reservedValue, batch, batchCapacity, cycleSpeed, cargo))

struct ManagerState {
    bool hired = false;
    double activeRemaining = 0;
    double cooldownRemaining = 0;

    bool operator==(const ManagerState&) const = default;
};
BOOST_DESCRIBE_STRUCT(ManagerState, (), (hired, activeRemaining, cooldownRemaining))

struct CustomerOrderState {
    int id = 0;  // 0 or less marks an empty slot.
    int recipe = 0;
    int quantity = 0;
    int delivered = 0;
    int essenceReward = 0;
    double goldReward = 0;
    std::string customer{};

    bool operator==(const CustomerOrderState&) const = default;
};
BOOST_DESCRIBE_STRUCT(CustomerOrderState, (), (id, recipe, quantity, delivered, essenceReward, goldReward, customer))

struct WorkshopState {
    WorkshopSpecialization specialization = WorkshopSpecialization::Standard;
    bool rareRecipeSelected = false;

    bool operator==(const WorkshopState&) const = default;
};
BOOST_DESCRIBE_STRUCT(WorkshopState, (), (specialization, rareRecipeSelected))

/// The shop of a location the player is away from. A new record is the empty shop: nothing is stored.
struct LocationShopState {
    bool initialized = false;
    std::vector<RecipeState> recipes{};
    std::vector<StationState> roomProcessors{};
    std::vector<StationState> deliveries{};
    StationState counter{};
    std::vector<ManagerState> managers{};
    std::vector<bool> retainedRoomAccess{};
    std::vector<WorkshopState> workshops{};
    std::vector<CustomerOrderState> orders{};
    std::vector<ProductLot> readyLots{};
    std::vector<ProductLot> shopLots{};
    int orderCreditCursor = 0;
    double runGoldEarned = 0;

    bool operator==(const LocationShopState&) const = default;
};
BOOST_DESCRIBE_STRUCT(LocationShopState, (),
                      (initialized, recipes, roomProcessors, deliveries, counter, managers, retainedRoomAccess,
                       workshops, orders, readyLots, shopLots, orderCreditCursor, runGoldEarned))

/// The shop manager: the player's own figure.
struct ArcaneMasterState {
    std::string name = "Aster";
    std::string title = "Shop Manager";
    int skin = 0;
    int hair = 0;
    int robe = 0;
    int hat = 0;
    int familiar = 0;
    int hairstyle = 0;

    bool operator==(const ArcaneMasterState&) const = default;
};
BOOST_DESCRIBE_STRUCT(ArcaneMasterState, (), (name, title, skin, hair, robe, hat, familiar, hairstyle))

/// What the shop did while the player was away, until they have seen it.
struct OfflineSummaryState {
    double simulatedSeconds = 0;
    double goldEarned = 0;
    int goodsProduced = 0;
    int goodsCrafted = 0;
    int goodsSold = 0;
    int essenceEarned = 0;
    bool capped = false;  // The gap was longer than the time that is credited.

    bool operator==(const OfflineSummaryState&) const = default;
};
BOOST_DESCRIBE_STRUCT(OfflineSummaryState, (),
                      (simulatedSeconds, goldEarned, goodsProduced, goodsCrafted, goodsSold, essenceEarned, capped))

/// The whole saved game. The fields that `LocationShopState` also has belong to the active location's shop and are
/// swapped on travel; every other field is shared by all locations.
struct SaveState {
    static constexpr double StartingGold = 40;
    /// The `tutorialStep` of a finished tour.
    static constexpr int TourCompleteStep = 7;

    int gems = 0;
    int activeTheme = 0;
    std::vector<bool> ownedThemes{true, false, false, false};
    double boostRemaining = 0;
    double rewardCooldown = 0;
    int customizationVersion = 0;  // 0 or less: from before rooms had their own themes.
    std::vector<int> roomThemes{};
    std::vector<int> roomDecor{};
    std::vector<bool> ownedDecor{};
    std::vector<bool> ownedCosmeticBundles{};
    ArcaneMasterState arcaneMaster{};
    int schemaVersion = Catalogue::SchemaVersion;
    bool shopOpened = false;
    double gold = StartingGold;
    double lifetimeGold = 0;
    double runGoldEarned = 0;  // From sales since this shop's last renovation.
    int essence = 0;
    int totalSold = 0;
    int renovations = 0;
    int tutorialStep = 0;
    int completedOrders = 0;
    int orderSequence = 0;      // The id of the newest order.
    int orderCreditCursor = 0;  // The order slot that is offered the next sold unit first.
    std::int64_t lastSavedUtcTicks = 0;
    std::vector<RecipeState> recipes = CreateRecipes();
    std::optional<StationState> processor{};  // Schema 2's single crafting station; only the migration reads it.
    std::vector<StationState> roomProcessors = std::vector<StationState>(Catalogue::RoomCount);
    std::vector<StationState> deliveries = std::vector<StationState>(Catalogue::RoomCount);
    StationState counter{};
    std::vector<ManagerState> managers = std::vector<ManagerState>(Catalogue::ManagerCount);
    std::vector<bool> claimedGoals = std::vector<bool>(Catalogue::GoalCount);
    std::vector<CustomerOrderState> orders = std::vector<CustomerOrderState>(Catalogue::OrderSlotCount);
    int activeLocation = 0;
    int locationVersion = 0;  // 0 or less: from before locations.
    std::vector<bool> unlockedLocations{};
    std::vector<int> locationSales{};
    std::vector<double> locationEarnings{};
    int locationProgressVersion = 0;  // 0 or less: from before each location kept its own shop.
    std::vector<LocationShopState> locationShops{};
    std::vector<bool> locationAchievements{};
    std::vector<bool> retainedRoomAccess{};  // Rooms kept open here although the location does not offer them.
    std::optional<OfflineSummaryState> offlineSummary{};
    std::vector<WorkshopState> workshops = std::vector<WorkshopState>(Catalogue::RoomCount);
    std::vector<bool> rareRecipes = std::vector<bool>(Catalogue::RoomCount);
    std::vector<int> rareSales = std::vector<int>(Catalogue::RoomCount);
    std::vector<ProductLot> readyLots{};  // The prices of every recipe's `ready` units.
    std::vector<ProductLot> shopLots{};   // The prices of every recipe's `finished` units.

    /// The recipes of a new shop: all at level 1, only the first unlocked.
    static std::vector<RecipeState> CreateRecipes() {
        std::vector<RecipeState> fresh(Catalogue::RecipeCount);
        fresh.front().unlocked = true;
        return fresh;
    }

    /// A copy that shares nothing with this record. Every field is a value, so any copy is one.
    SaveState DeepCopy() const { return *this; }

    bool operator==(const SaveState&) const = default;
};
BOOST_DESCRIBE_STRUCT(SaveState, (),
                      (gems, activeTheme, ownedThemes, boostRemaining, rewardCooldown, customizationVersion, roomThemes,
                       roomDecor, ownedDecor, ownedCosmeticBundles, arcaneMaster, schemaVersion, shopOpened, gold,
                       lifetimeGold, runGoldEarned, essence, totalSold, renovations, tutorialStep, completedOrders,
                       orderSequence, orderCreditCursor, lastSavedUtcTicks, recipes, processor, roomProcessors,
                       deliveries, counter, managers, claimedGoals, orders, activeLocation, locationVersion,
                       unlockedLocations, locationSales, locationEarnings, locationProgressVersion, locationShops,
                       locationAchievements, retainedRoomAccess, offlineSummary, workshops, rareRecipes, rareSales,
                       readyLots, shopLots))

inline bool IsFulfilled(const CustomerOrderState& order) {
    return order.delivered >= order.quantity;
}

/// The units in a station's job. A station is busy while this is above 0.
inline int BatchTotal(const StationState& station) {
    int total = 0;
    for (const int units : station.batch) total += units;
    return total;
}

}  // namespace Quorvel::Core
