/*
 * Defines the game's fixed tables and the few lookups that need more than an index. Recipe rows
 * and regional names are first written as compile-time data, so that static_asserts can reject a
 * bad row during the build, and are then copied into the tables that the rest of the game reads. A
 * recipe is known by its position, and that number links its row, its prerequisite, its producer
 * station and its regional names. Themes, decor, rooms and locations are linked by position in the
 * same way. The lookups answer an index out of range with -1 or an empty list.
 */
#include "Core/Catalogue.h"

#include <algorithm>
#include <string_view>

#include "Core/FloorIndex.h"
#include "Core/Stations.h"

namespace Quorvel::Core {
namespace {

// id, name, ingredient, category, unlock cost, base price, grow seconds, upgrade base, sales required, room,
// prerequisite. Saves refer to recipes by position, so new ones go at the end. Made by a function that the compiler can
// run, so that what the rest of the game assumes of the rows is checked as it builds.
constexpr std::array<RecipeDefinition, Catalogue::RecipeCount> RecipeRows() {
    // Values are matched to fields by position alone, so two numbers swapped within a row would
    // still compile. Read the Torchcap row as unlock cost 350, base price 30, 6 seconds to grow,
    // upgrade base 80, 25 sales required, room 0, and recipe 0, Moonleaf Tonic, as prerequisite. A
    // last value of -1 means no prerequisite.
    return {{
        {"moonleaf", "Moonleaf Tonic", "Moonleaf", "Potion", 0, 12, 4, 20, 0, 0, -1},
        {"torchcap", "Torchcap Draught", "Torchcap", "Potion", 350, 30, 6, 80, 25, 0, 0},
        {"frostbloom", "Frostbloom Potion", "Frostbloom", "Potion", 2000, 72, 8, 200, 40, 0, 1},
        {"stardust", "Stardust Elixir", "Stardust", "Potion", 7500, 160, 10, 600, 60, 0, 2},
        {"aether", "Aether Scroll", "Aether", "Spell", 20'000, 400, 12, 1600, 80, 1, 3},
        {"starwood", "Starwood Staff", "Starwood", "Staff", 65'000, 1000, 16, 4500, 100, 2, 4},
        {"moonstone", "Enchanted Charm", "Moonstone Shard", "Charm", 180'000, 2400, 20, 9000, 125, 3, 5},
        {"prismatic", "Prismatic Crystal", "Crystal Shard", "Crystal", 500'000, 6000, 24, 18'000, 150, 4, 6},
        {"ember_scroll", "Ember Scroll", "Ember Ink", "Spell", 45'000, 800, 14, 3000, 40, 1, 4},
        {"ward_scroll", "Ward Scroll", "Warding Ink", "Spell", 125'000, 1400, 16, 6000, 60, 1, 8},
        {"astral_scroll", "Astral Scroll", "Astral Ink", "Spell", 350'000, 2600, 18, 12'000, 80, 1, 9},
        {"willow_staff", "Willow Staff", "Willow Branch", "Staff", 140'000, 1800, 18, 7500, 40, 2, 5},
        {"runestone_staff", "Runestone Staff", "Runestone Core", "Staff", 380'000, 3200, 20, 14'000, 60, 2, 11},
        {"celestial_staff", "Celestial Staff", "Celestial Wood", "Staff", 950'000, 5600, 22, 26'000, 80, 2, 12},
        {"warding_charm", "Warding Charm", "Silver Thread", "Charm", 360'000, 4200, 22, 16'000, 40, 3, 6},
        {"fortune_charm", "Fortune Charm", "Sunstone", "Charm", 900'000, 7000, 24, 28'000, 60, 3, 14},
        {"celestial_charm", "Celestial Charm", "Star Opal", "Charm", 2'200'000, 11'000, 26, 46'000, 80, 3, 15},
        {"resonant_crystal", "Resonant Crystal", "Resonant Shard", "Crystal", 5'000'000, 18'000, 26, 70'000, 50, 4, 7},
        {"runic_crystal", "Runic Crystal", "Runic Shard", "Crystal", 12'000'000, 28'000, 28, 110'000, 75, 4, 17},
        {"sovereign_crystal", "Sovereign Crystal", "Sovereign Shard", "Crystal", 30'000'000, 45'000, 30, 180'000, 100,
         4, 18},
    }};
}

// A list with too few rows still compiles: the array fills the rest with default rows, whose id is
// empty. That empty id is what this looks for. Too many rows are refused by the language itself.
constexpr bool EveryRecipeHasARow() {
    return std::ranges::none_of(RecipeRows(), [](const RecipeDefinition& row) { return row.id.empty(); });
}

// RecipesInRoom uses a row's room as an array index without testing it, so a room out of range has
// to be stopped here.
constexpr bool EveryRecipeHasARoom() {
    return std::ranges::all_of(RecipeRows(),
                               [](const RecipeDefinition& row) { return Catalogue::ValidRoom(row.room); });
}

// Counts the rows of each room and gives the highest count. Rooms 0 to 4 hold four recipes each at
// present, which is all that four bays allow, so one more recipe in any of them stops the build.
constexpr int MostRecipesInARoom() {
    const auto rows = RecipeRows();
    int most = 0;
    for (int room = 0; room < Catalogue::RoomCount; ++room) {
        most = std::max(most, static_cast<int>(std::ranges::count_if(rows, [room](const RecipeDefinition& row) {
                            // Rows without an id are skipped, so that a forgotten row is reported
                            // as such and not as an overfull room.
                            return !row.id.empty() && row.room == room;
                        })));
    }
    return most;
}

// Requires each prerequisite to be -1 or a lower position than the recipe's own. That rules out
// cycles and a recipe that needs itself, and leaves -1 as the one value open to recipe 0. Ember
// Scroll, at position 8, may name 4, but 8 or 9 would fail.
constexpr bool PrerequisitesComeFirst() {
    const auto rows = RecipeRows();
    for (int recipe = 0; recipe < Catalogue::RecipeCount; ++recipe) {
        if (rows[recipe].prerequisiteRecipe >= recipe || rows[recipe].prerequisiteRecipe < -1) return false;
    }
    return true;
}

/// Whether the station table gives every recipe one producer, in the recipe's own room.
constexpr bool EveryRecipeHasItsProducer() {
    const auto rows = RecipeRows();
    for (int recipe = 0; recipe < Catalogue::RecipeCount; ++recipe) {
        const int station = ProducerStationOf(recipe);
        // The test for a negative station must come first: it keeps StationAt from being called
        // with the value that means no producer was found.
        if (station < 0 || StationAt(station).craftRoom != rows[recipe].room) return false;
    }
    return true;
}

static_assert(EveryRecipeHasARow(),
              "Catalogue::Recipes (Core/Catalogue.cpp) has fewer rows than RecipeCount: give each new recipe its "
              "row, at the end.");
// Placed after the row count check, which tells the more basic mistake; both are evaluated in any
// case, so a forgotten row may set off several of these messages.
static_assert(EveryRecipeHasARoom(), "A row of Catalogue::Recipes names a crafting room that is not one of RoomCount.");
static_assert(PrerequisitesComeFirst(),
              "A row of Catalogue::Recipes names a prerequisite that does not come before it: the rules look at "
              "recipes in one pass, in order.");
static_assert(MostRecipesInARoom() <= BaysPerRoom,
              "Catalogue::Recipes puts more recipes in a crafting room than it has bays (BaysPerRoom, in "
              "Core/FloorIndex.h): the shop floor holds a room's recipes side by side in one register of four counts "
              "(RoomCounts, in Core/BayCounts.h), and a room's row of stalls (StallsPerRoom, in Core/Stations.h) has "
              "room for as many. Put the recipe in another room, or widen all three.");
static_assert(StallsPerRoom == BaysPerRoom,
              "A room shows a stall (StallsPerRoom, in Core/Stations.h) for each of its "
              "bays (BaysPerRoom, in Core/FloorIndex.h): change the two together.");
static_assert(EveryRecipeHasItsProducer(),
              "The station table (Core/Stations.h) must give each row of Catalogue::Recipes a producer in that "
              "recipe's crafting room, with its stall in the room's row.");

}  // namespace

// Built by the same function that the checks above ran on, so the table used in play cannot differ
// from the one that was checked.
const std::array<RecipeDefinition, Catalogue::RecipeCount> Catalogue::Recipes = RecipeRows();

// title, description, gold, essence. The conditions are in Goals.cpp.
const std::array<GoalDefinition, Catalogue::GoalCount> Catalogue::Goals{{
    {"First regulars", "Sell 25 products", 100 * GoldEarningMultiplier, 2},
    {"A flourishing bed", "Upgrade any producer to level 10", 200 * GoldEarningMultiplier, 2},
    {"More than moonleaf", "Unlock Torchcap Draught", 300 * GoldEarningMultiplier, 3},
    {"A helping hand", "Hire a department manager", 100 * GoldEarningMultiplier, 3},
    {"A little stardust", "Unlock Stardust Elixir", 1500 * GoldEarningMultiplier, 5},
    {"Well researched", "Earn 3 recipe research levels", 1000 * GoldEarningMultiplier, 5},
    {"A complete collection", "Unlock every product offered in your current shop", 5000 * GoldEarningMultiplier, 10},
    {"A fresh beginning", "Renovate your shop once", 10'000 * GoldEarningMultiplier, 10},
}};

// name, title, description, department, gem cost, portrait, passive bonus, boost, duration, cooldown.
const std::array<ManagerDefinition, Catalogue::ManagerCount> Catalogue::ManagerDefinitions{{
    {"Fern", "Herbalist", "Coaxes every ingredient source into a lively growth spell.", Department::Production, 0, 0,
     0.2, 3, 30, 90},
    {"Pip", "Alchemist", "Keeps crafting teams and couriers working in harmony.", Department::Processing, 0, 1, 0.2, 3,
     30, 90},
    {"Moth", "Merchant", "Draws a crowd to the counter for a brisk selling spell.", Department::Retail, 35, 2, 0.2, 3,
     30, 90},
    {"Orla", "Timekeeper", "Sustained growth magic for a longer production push.", Department::Production, 60, 3, 0.15,
     2, 90, 180},
    {"Bramble", "Quartermaster", "A steady workshop rally that also hastens every delivery.", Department::Processing,
     75, 4, 0.15, 2, 90, 180},
    {"Nyx", "Broker", "A long customer rush helps clear stocked shelves.", Department::Retail, 90, 5, 0.15, 2, 90, 180},
    {"Cinder", "Sunwitch", "A brief burst of sunlight rapidly gathers materials.", Department::Production, 120, 6, 0.3,
     5, 12, 90},
    {"Vesper", "Runesmith", "An intense rune pulse accelerates crafting and dispatch.", Department::Processing, 150, 7,
     0.3, 4, 20, 120},
    {"Solstice", "Auctioneer", "A short, dazzling auction sells delivered goods quickly.", Department::Retail, 180, 8,
     0.3, 5, 12, 90},
    {"Astra", "Grand Enchanter", "A lasting retail enchantment supports a busy shop.", Department::Retail, 240, 9, 0.5,
     2.5, 120, 240},
}};

// name, description, unlock cost, value, craft speed, then the counter level, sales and orders it requires.
const std::array<LocationDefinition, Catalogue::LocationCount> Catalogue::LocationDefinitions{{
    {"Vazizezav Market", "Your first market, with familiar woodland recipes.", 0, 1, 1, 1, 0, 0},
    {"Moonharbor Docks", "Seaborn recipes are worth more and need a little extra care.", 5e7, 1.6, 0.9, 25, 250, 3},
    {"Emberfall Bazaar", "Fire-forged goods attract collectors from across the desert.", 5e8, 2.8, 0.8, 75, 1000, 10},
    {"Skyglass Citadel", "Rarefied sky recipes reward the most experienced shopkeepers.", 5e9, 4.5, 0.7, 150, 5000, 21},
    {"Obsidian Sanctum", "Molten crystal artisans supply the realm with firebound treasures.", 2.5e10, 8, 0.65, 250,
     25'000, 40},
}};

// One name for each location, in the order of LocationDefinitions: index 1, Harbor Quartermaster,
// goes with Moonharbor Docks. A new location needs its name at the same position here.
const std::array<std::string, Catalogue::LocationCount> Catalogue::RegionalAchievementNames{
    "Woodland Merchant", "Harbor Quartermaster", "Ember Artisan", "Skyglass Magnate", "Molten Crystal Curator"};

namespace {

/// Indexed by recipe, then location.
using RegionalNames = std::array<std::array<std::string, Catalogue::LocationCount>, Catalogue::RecipeCount>;

// Rows follow the recipes and columns the locations, so row 4, column 1 is what Aether Scroll is
// called at Moonharbor Docks. Views on the literals let the check below read them as it builds.
// Names are not unique: Obsidian Staff is both Starwood Staff at the last location and Runestone
// Staff at the third, so a product must be identified by its indexes and not by its name.
constexpr std::array<std::array<std::string_view, Catalogue::LocationCount>, Catalogue::RecipeCount> RegionalNameRows{{
    {"Moonleaf Tonic", "Tideleaf Tonic", "Cinderleaf Tonic", "Cloudleaf Tonic", "Obsidian Tonic"},
    {"Torchcap Draught", "Coralcap Draught", "Firecap Draught", "Stormcap Draught", "Embercap Draught"},
    {"Frostbloom Potion", "Seafoam Potion", "Ashbloom Potion", "Starfrost Potion", "Violetflame Potion"},
    {"Stardust Elixir", "Moonwake Elixir", "Sunforge Elixir", "Dawnlight Elixir", "Eclipse Elixir"},
    {"Aether Scroll", "Mariner's Scroll", "Flameweave Scroll", "Celestial Scroll", "Ashbound Scroll"},
    {"Starwood Staff", "Driftwood Staff", "Emberwood Staff", "Skyglass Staff", "Obsidian Staff"},
    {"Enchanted Charm", "Pearlbound Charm", "Phoenix Charm", "Aurora Charm", "Lavaheart Charm"},
    {"Prismatic Crystal", "Tidal Crystal", "Molten Crystal", "Prismatic Star", "Obsidian Crystal"},
    {"Ember Scroll", "Beacon Scroll", "Inferno Scroll", "Starlight Scroll", "Cinder Script"},
    {"Ward Scroll", "Harbor Ward Scroll", "Fireward Scroll", "Skyward Scroll", "Furnace Ward"},
    {"Astral Scroll", "Moonchart Scroll", "Sunmap Scroll", "Constellation Scroll", "Eclipse Grimoire"},
    {"Willow Staff", "Mangrove Staff", "Ashwood Staff", "Cloudwood Staff", "Basalt Staff"},
    {"Runestone Staff", "Coralstone Staff", "Obsidian Staff", "Stormstone Staff", "Magma Staff"},
    {"Celestial Staff", "Moonwake Staff", "Sunforge Staff", "Polaris Staff", "Eclipse Staff"},
    {"Warding Charm", "Anchor Charm", "Cinder Ward Charm", "Cloud Ward Charm", "Firebound Charm"},
    {"Fortune Charm", "Pearl Fortune Charm", "Golden Fortune Charm", "Starluck Charm", "Emberluck Charm"},
    {"Celestial Charm", "Seastar Charm", "Solar Charm", "Nova Charm", "Sovereign Charm"},
    {"Resonant Crystal", "Siren Crystal", "Cinder Crystal", "Aurora Prism", "Molten Crystal Shard"},
    {"Runic Crystal", "Pearl Prism", "Sunfire Crystal", "Stormglass Crystal", "Molten Crystal Heart"},
    {"Sovereign Crystal", "Abyssal Crystal", "Phoenix Crystal", "Starlight Crown", "Molten Crystal Crown"},
}};

// Compares the names with the recipe rows while building, so a new recipe cannot be added without
// its names.
constexpr bool EveryRecipeHasItsRegionalNames() {
    const auto rows = RecipeRows();
    for (int recipe = 0; recipe < Catalogue::RecipeCount; ++recipe) {
        const auto& names = RegionalNameRows[recipe];
        for (const std::string_view& name : names) {
            // A row or a name left out becomes an empty view, which is caught here.
            if (name.empty()) return false;
        }
        // The first column ties a row to its recipe. If the rows of Ember Scroll and Ward Scroll
        // changed places, Ward Scroll would meet recipe 8's own name, Ember Scroll, and the build
        // would stop. The other columns are tested only for being filled, so their order within a
        // row is up to whoever edits it.
        if (names[0] != rows[recipe].name) return false;
    }
    return true;
}

static_assert(EveryRecipeHasItsRegionalNames(),
              "RegionalNameRows (Core/Catalogue.cpp), which fills Catalogue::RegionalProductNames, needs a row for "
              "each row of Catalogue::Recipes, in the same order, with a name at every location, the first of them "
              "the recipe's own.");

}  // namespace

// Turns the checked views into the strings that callers receive. This may run as the program
// starts, so the initialiser of a global in another source file must not count on the names being
// there yet.
const RegionalNames Catalogue::RegionalProductNames = [] {
    RegionalNames names;
    for (int recipe = 0; recipe < RecipeCount; ++recipe) {
        // Assigns each view to the string at the same location; both rows have LocationCount
        // entries, so the copy fills the target exactly.
        std::ranges::copy(RegionalNameRows[recipe], names[recipe].begin());
    }
    return names;
}();

// Indexed by crafting room, in the order the recipe rows use: 0 potions, 1 spells, 2 staffs, 3
// charms, 4 crystals.
const std::array<std::string, Catalogue::RoomCount> Catalogue::RareNames{
    "Invisible Potion", "Teleport Scroll", "Storm Staff", "Lucky Charm", "Prismatic Heart"};

// The length is written out as a number, so adding a customer means changing it here and in the
// class declaration together.
const std::array<std::string, 6> Catalogue::Customers{"Mira the Herbalist", "Oren the Apprentice",
                                                      "Captain Bramble",    "Nix the Courier",
                                                      "Professor Wisp",     "Luna the Archivist"};

// CosmeticBundles refers to themes by position: its 3 is Crystal Palace, and -1 stands for a
// bundle without a theme. Reordering these names would change what a bundle gives.
const std::array<std::string, Catalogue::ThemeCount> Catalogue::ThemeNames{"Classic Arcane", "Vuruvov Library",
                                                                           "Cozy Apothecary", "Crystal Palace"};

// Position 0 means no decoration. The bundles name decor by position as well, 6 and 7 for Crystal
// Chandelier and Crystal Banner, 8 and 9 for Starry Rug and Celestial Globe, so a name inserted
// before them would shift what they contain.
const std::array<std::string, Catalogue::DecorCount> Catalogue::DecorNames{"None",
                                                                           "Moonleaf Planter",
                                                                           "Copper Lantern",
                                                                           "Enchanted Bookshelf",
                                                                           "Golden Order Trophy",
                                                                           "Prismatic Terrarium",
                                                                           "Crystal Chandelier",
                                                                           "Crystal Banner",
                                                                           "Starry Rug",
                                                                           "Celestial Globe"};

// name, description, gem cost, theme, decor.
const std::array<CosmeticBundleDefinition, Catalogue::CosmeticBundleCount> Catalogue::CosmeticBundles{{
    {"Crystal Palace",
     "Crystal Palace theme, Crystal Chandelier and Crystal Banner. Cosmetic only; local preview.",
     125,
     3,
     {6, 7}},
    {"Stargazer", "Starry Rug and Celestial Globe. Cosmetic only; local preview.", 90, -1, {8, 9}},
}};

const std::array<std::string, 1> Catalogue::MasterTitles{"Shop Manager"};

// One row for each `MasterPart`.
const std::array<std::vector<std::string>, Catalogue::MasterPartCount> Catalogue::MasterOptionNames{{
    {"Porcelain", "Sand", "Honey", "Copper", "Umber", "Ebony"},
    {"Midnight", "Chestnut", "Silver", "Copper", "Lavender", "Mint", "Golden", "Rose"},
    {"Plum", "Teal", "Crimson", "Navy", "Ivory", "Moss"},
    {"None", "Apprentice", "Wide Brim", "Star Crown", "Moon Hood"},
    {"None", "Cat", "Owl", "Slime", "Sprite"},
    {"Short", "Side Part", "Bob", "Long", "Ponytail", "Bun", "Curly", "Afro", "Braids", "Bald"},
}};

// Gives -1 both for a recipe without a prerequisite and for an index out of range, so a caller
// that must tell the two apart has to test the index itself.
int Catalogue::PrerequisiteForRecipe(int recipe) {
    return ValidRecipe(recipe) ? Recipes[recipe].prerequisiteRecipe : -1;
}

// Returns a reference to a list that lasts as long as the program, so callers may keep it and
// nothing is copied. An invalid room gets a shared empty list.
const std::vector<int>& Catalogue::RecipesInRoom(int room) {
    static const std::vector<int> none;
    // Grouped once, on the first call, and then reused; the language makes this initialisation
    // happen once even if several threads arrive together.
    static const auto byRoom = [] {
        std::array<std::vector<int>, RoomCount> rooms;
        // Going through the recipes in order keeps each list ascending: room 1 gets 4, 8, 9, 10.
        for (int recipe = 0; recipe < RecipeCount; ++recipe) rooms[Recipes[recipe].room].push_back(recipe);
        return rooms;
    }();
    return ValidRoom(room) ? byRoom[room] : none;
}

// Builds a new list on each call, with the offered rooms in ascending order. An unknown location
// yields an empty list, and returns before OffersRoom is asked about it.
std::vector<int> Catalogue::FeaturedRooms(int location) {
    std::vector<int> rooms;
    if (!ValidLocation(location)) return rooms;
    for (int room = 0; room < RoomCount; ++room) {
        if (OffersRoom(location, room)) rooms.push_back(room);
    }
    return rooms;
}

// Hands out a copy, which the caller may change without touching the table. A value outside
// MasterPart gives an empty list, as the cast below would otherwise index past the rows.
std::vector<std::string> Catalogue::MasterOptions(MasterPart part) {
    if (!ValidMasterPart(part)) return {};
    // The enumerator's number is the row index, so the rows of MasterOptionNames must stay in the
    // order of MasterPart.
    return MasterOptionNames[static_cast<int>(part)];
}

}  // namespace Quorvel::Core
