#include "UI/Shared/StationFacts.h"

#include <fmt/format.h>

#include "UI/Shared/ShopRooms.h"

namespace Quorvel::UI {

using Core::Economy;
namespace ShopStations = Runtime::ShopStations;
using ShopStations::CraftRoom;
using ShopStations::ProducerRecipe;

int UnlockRecipeForStation(int station) {
    if (const int recipe = ProducerRecipe(station); recipe >= 0) return recipe;
    const int room = CraftRoom(station);
    return room >= 0 ? Economy::RecipesInRoom(room).front() : 0;
}

int StationCraftRoom(int station) {
    const int recipe = ProducerRecipe(station);
    return recipe >= 0 ? Economy::RoomForRecipe(recipe) : CraftRoom(station);
}

int StationMaxLevel(int station) {
    return station == ShopStations::Counter ? Economy::MaxCounterLevel : Economy::MaxLevel;
}

bool StationOpen(const Economy& game, int station) {
    if (const int recipe = ProducerRecipe(station); recipe >= 0) return game.State().recipes[recipe].unlocked;
    return station == ShopStations::Counter || game.IsRoomOpen(CraftRoom(station));
}

int StationLevel(const Economy& game, int station) {
    if (const int recipe = ProducerRecipe(station); recipe >= 0) return game.State().recipes[recipe].level;
    if (const int room = CraftRoom(station); room >= 0) return game.State().roomProcessors[room].level;
    return game.State().counter.level;
}

Core::UpgradeQuote StationQuote(const Economy& game, int station, int amount) {
    if (const int recipe = ProducerRecipe(station); recipe >= 0) return game.QuoteProducer(recipe, amount);
    if (const int room = CraftRoom(station); room >= 0) return game.QuoteRoomProcessor(room, amount);
    return game.QuoteCounter(amount);
}

double NextUpgradeCost(const Economy& game, int station) {
    return StationQuote(game, station, 1).nextCost;
}

std::string StationTitle(const Economy& game, int station) {
    if (const int recipe = ProducerRecipe(station); recipe >= 0) return game.ProductName(recipe);
    if (const int room = CraftRoom(station); room >= 0) return std::string(CraftNames[room]);
    return "SHOP COUNTER";
}

std::string UnlockRequirement(const Economy& game, int recipe) {
    const int prerequisite = game.PrerequisiteForLocation(recipe);
    if (prerequisite < 0) return "Ready to begin";
    return fmt::format("{}: {} / {} sold", game.ProductName(prerequisite), game.State().recipes[prerequisite].totalSold,
                       Economy::Recipes[recipe].unlockSalesRequired);
}

int ShelfStock(const Economy& game) {
    int stock = 0;
    for (const Core::RecipeState& recipe : game.State().recipes) stock += recipe.finished;
    return stock;
}

int ReadyStock(const Economy& game, int craftRoom) {
    int stock = 0;
    for (const int recipe : Economy::RecipesInRoom(craftRoom)) stock += game.State().recipes[recipe].ready;
    return stock;
}

}  // namespace Quorvel::UI
