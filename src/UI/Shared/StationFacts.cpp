/*
 * Answers the screens' questions about a station number by resolving it with StationAt and
 * branching on its kind. Producers use the state or quote of their recipe, crafting teams those of
 * their room, and the counter its own, mostly as the final fallthrough. The stock counts are sums
 * over the recipes instead. Nothing here changes the shop or keeps state.
 */
#include "UI/Shared/StationFacts.h"

#include <fmt/format.h>

#include "UI/Shared/ShopRooms.h"

namespace Quorvel::UI {

using Core::Economy;
using Core::StationAt;

int UnlockRecipeForStation(int station) {
    const Core::Station at = StationAt(station);
    if (at.IsProducer()) return at.recipe;
    // A team has no recipe of its own, so the first recipe of its room stands for it.
    return at.IsCraftingTeam() ? Economy::RecipesInRoom(at.craftRoom).front() : 0;
}

int StationMaxLevel(int station) {
    return StationAt(station).IsCounter() ? Economy::MaxCounterLevel : Economy::MaxLevel;
}

bool StationOpen(const Economy& game, int station) {
    const Core::Station at = StationAt(station);
    if (at.IsProducer()) return game.State().recipes[at.recipe].unlocked;
    if (at.IsCraftingTeam()) return game.IsRoomOpen(at.craftRoom);
    // The counter needs no unlocking.
    return at.IsCounter();
}

int StationLevel(const Economy& game, int station) {
    const Core::Station at = StationAt(station);
    if (at.IsProducer()) return game.State().recipes[at.recipe].level;
    if (at.IsCraftingTeam()) return game.State().roomProcessors[at.craftRoom].level;
    return game.State().counter.level;
}

Core::UpgradeQuote StationQuote(const Economy& game, int station, int amount) {
    const Core::Station at = StationAt(station);
    if (at.IsProducer()) return game.QuoteProducer(at.recipe, amount);
    if (at.IsCraftingTeam()) return game.QuoteRoomProcessor(at.craftRoom, amount);
    return game.QuoteCounter(amount);
}

double NextUpgradeCost(const Economy& game, int station) {
    return StationQuote(game, station, 1).nextCost;
}

std::string StationTitle(const Economy& game, int station) {
    const Core::Station at = StationAt(station);
    if (at.IsProducer()) return game.ProductName(at.recipe);
    if (at.IsCraftingTeam()) return std::string(CraftNames[at.craftRoom]);
    return "SHOP COUNTER";
}

std::string UnlockRequirement(const Economy& game, int recipe) {
    // The prerequisite's sales are measured against the locked recipe's own threshold: 12 sold of
    // a required 25 reads "12 / 25 sold". A negative number means that nothing has to be sold
    // first.
    const int prerequisite = game.PrerequisiteForLocation(recipe);
    if (prerequisite < 0) return "Ready to begin";
    return fmt::format("{}: {} / {} sold", game.ProductName(prerequisite), game.State().recipes[prerequisite].totalSold,
                       Economy::Recipes[recipe].unlockSalesRequired);
}

int ShelfStock(const Economy& game) {
    int stock = 0;
    // Only `finished` goods count here; those still `ready` belong to ReadyStock.
    for (const Core::RecipeState& recipe : game.State().recipes) stock += recipe.finished;
    return stock;
}

int ReadyStock(const Economy& game, int craftRoom) {
    int stock = 0;
    for (const int recipe : Economy::RecipesInRoom(craftRoom)) stock += game.State().recipes[recipe].ready;
    return stock;
}

}  // namespace Quorvel::UI
