#pragma once

#include <array>
#include <string>
#include <vector>

namespace Quorvel::Core {

/// The stations a manager speeds up: producers, crafting and delivery teams, or the counter.
enum class Department : int { Production, Processing, Retail };

/// The six things a player can choose about the shop manager's looks.
enum class MasterPart : int { Skin, Hair, Robe, Hat, Familiar, HairStyle };

struct RecipeDefinition {
    std::string id;
    std::string name;
    std::string ingredient;
    std::string category;
    double unlockCost = 0;
    double basePrice = 0;
    double growSeconds = 0;
    double upgradeBase = 0;
    int unlockSalesRequired = 0;  // Sales of the prerequisite, not of this recipe.
    int room = 0;
    int prerequisiteRecipe = -1;  // Always a lower index; -1 for none.
};

struct GoalDefinition {
    std::string title;
    std::string description;
    double goldReward = 0;
    int essenceReward = 0;
};

struct LocationDefinition {
    std::string name;
    std::string description;
    double unlockCost = 0;
    double valueMultiplier = 0;
    double craftSpeed = 0;
    int requiredCounterLevel = 0;
    int requiredPreviousSales = 0;
    int requiredOrders = 0;
};

struct ManagerDefinition {
    std::string name;
    std::string title;
    std::string description;
    Department department = Department::Production;
    int gemCost = 0;
    int portraitIndex = 0;
    double passiveBonus = 0;
    double boostMultiplier = 0;
    double duration = 0;
    double cooldown = 0;  // Counts from the cast, so it includes the duration.
};

struct CosmeticBundleDefinition {
    std::string name;
    std::string description;
    int gemCost = 0;
    int theme = 0;  // -1 for none.
    std::vector<int> decorIds;
};

/// The game's fixed content and named limits. `Economy` inherits all of it, so callers write `Economy::Recipes`.
class Catalogue {
public:
    static constexpr int RecipeCount = 20;
    static constexpr int RoomCount = 5;        ///< Crafting rooms.
    static constexpr int VisualRoomCount = 6;  ///< The rooms of the view: the crafting rooms and the shopfront.
    static constexpr int OrderSlotCount = 5;
    static constexpr int GoalCount = 8;
    static constexpr int ManagerCount = 10;
    static constexpr int LocationCount = 5;
    static constexpr int ThemeCount = 4;
    static constexpr int DecorCount = 10;
    static constexpr int CosmeticBundleCount = 2;
    static constexpr int MasterPartCount = 6;

    static constexpr int SchemaVersion = 7;
    static constexpr int CustomizationVersion = 2;
    static constexpr int LocationVersion = 1;
    static constexpr int LocationProgressVersion = 1;

    static constexpr int MaxLevel = 300;  ///< Of producers and crafting teams.
    static constexpr int MaxCounterLevel = 500;
    static constexpr int MaxResearchLevel = 10;
    static constexpr int MaxRenovations = 1000;
    static constexpr int MaxMasterNameLength = 20;  ///< In characters, not bytes.
    static constexpr int MaxGems = 1'000'000'000;
    static constexpr double MaxGold = 1e15;
    static constexpr double MaxOfflineSeconds = 28'800;
    static constexpr double TapCooldownSeconds = 0.25;

    static constexpr double GoldEarningMultiplier = 0.45;
    static constexpr int ResearchSoftCapLevel = 3;
    static constexpr double EarlyResearchMultiplier = 1.5;
    static constexpr double AdvancedResearchMultiplier = 1.35;

    static constexpr int ProductionBoostGemCost = 20;
    static constexpr double ProductionBoostSeconds = 300;
    static constexpr int PreviewRewardGems = 5;
    static constexpr double PreviewRewardCooldownSeconds = 300;

    static const std::array<RecipeDefinition, RecipeCount> Recipes;
    static const std::array<GoalDefinition, GoalCount> Goals;
    static const std::array<ManagerDefinition, ManagerCount> ManagerDefinitions;
    static const std::array<LocationDefinition, LocationCount> LocationDefinitions;
    static const std::array<CosmeticBundleDefinition, CosmeticBundleCount> CosmeticBundles;
    static const std::array<std::string, ThemeCount> ThemeNames;
    static const std::array<std::string, DecorCount> DecorNames;
    static const std::array<std::string, 1> MasterTitles;
    static constexpr std::array<int, ThemeCount> ThemeCosts{0, 0, 0, 125};
    static constexpr std::array<int, 3> PreviewGemBundleAmounts{100, 300, 750};
    /// Completed orders that grant each decor item; 0 where no order does.
    static constexpr std::array<int, DecorCount> DecorOrderTargets{0, 1, 3, 6, 10, 21, 0, 0, 0, 0};

    static constexpr bool ValidRecipe(int recipe) { return recipe >= 0 && recipe < RecipeCount; }
    static constexpr bool ValidRoom(int room) { return room >= 0 && room < RoomCount; }
    static constexpr bool ValidVisualRoom(int room) { return room >= 0 && room < VisualRoomCount; }
    static constexpr bool ValidManager(int manager) { return manager >= 0 && manager < ManagerCount; }
    static constexpr bool ValidLocation(int location) { return location >= 0 && location < LocationCount; }
    /// A stored location that is none of them counts as the first market.
    static constexpr int LocationOrFirst(int location) { return ValidLocation(location) ? location : 0; }
    static constexpr bool ValidCosmeticBundle(int bundle) { return bundle >= 0 && bundle < CosmeticBundleCount; }
    static constexpr bool ValidMasterPart(MasterPart part) {
        return part >= MasterPart::Skin && part <= MasterPart::HairStyle;
    }
    static constexpr bool ValidDepartment(Department department) {
        return department >= Department::Production && department <= Department::Retail;
    }

    /// The crafting room of a recipe; -1 for an invalid one.
    static int RoomForRecipe(int recipe) { return ValidRecipe(recipe) ? Recipes[recipe].room : -1; }
    /// The recipe that comes before this one wherever every room is offered; -1 for none.
    static int PrerequisiteForRecipe(int recipe);
    /// A crafting room's recipes in ascending order; empty for an invalid room.
    static const std::vector<int>& RecipesInRoom(int room);
    /// The crafting rooms a location offers, in ascending order; empty for an invalid location.
    static std::vector<int> FeaturedRooms(int location);
    /// The option names of one part of the shop manager; empty for an invalid part.
    static std::vector<std::string> MasterOptions(MasterPart part);

protected:
    /// Bit r is set where crafting room r is offered.
    static constexpr std::array<int, LocationCount> OfferedRoomMasks{0b01111, 0b10111, 0b11011, 0b11101, 0b11011};
    static constexpr std::array<double, LocationCount> UpgradeMultipliers{1, 3, 10, 30, 100};
    /// Completed orders at which each room's rare recipe is discovered.
    static constexpr std::array<int, RoomCount> DiscoveryTargets{3, 6, 10, 15, 21};
    static const std::array<std::string, RoomCount> RareNames;
    static const std::array<std::string, 6> Customers;
    static const std::array<std::string, LocationCount> RegionalAchievementNames;
    /// Indexed by recipe, then location.
    static const std::array<std::array<std::string, LocationCount>, RecipeCount> RegionalProductNames;
    static const std::array<std::vector<std::string>, MasterPartCount> MasterOptionNames;

    /// Whether a valid location offers a valid crafting room of its own accord.
    static constexpr bool OffersRoom(int location, int room) { return (OfferedRoomMasks[location] >> room & 1) != 0; }
};

}  // namespace Quorvel::Core
