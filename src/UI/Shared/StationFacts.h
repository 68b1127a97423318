#pragma once

#include <string>

#include "Core/Economy.h"
#include "Core/Stations.h"

// What the screens show of a station, whichever of the three kinds it is: producer, crafting team or counter.

namespace Quorvel::UI {

/// The recipe whose unlock opens the station; 0 for the counter.
int UnlockRecipeForStation(int station);
int StationMaxLevel(int station);
bool StationOpen(const Core::Economy& game, int station);
int StationLevel(const Core::Economy& game, int station);
/// `amount` is a number of levels or `Economy::AllAffordable`.
Core::UpgradeQuote StationQuote(const Core::Economy& game, int station, int amount);
double NextUpgradeCost(const Core::Economy& game, int station);

/// A producer's product, a crafting team's craft, or "SHOP COUNTER".
std::string StationTitle(const Core::Economy& game, int station);
/// The sales that a locked recipe waits for, or "Ready to begin".
std::string UnlockRequirement(const Core::Economy& game, int recipe);
/// The goods on all shelves.
int ShelfStock(const Core::Economy& game);
/// A crafting room's goods that wait for delivery.
int ReadyStock(const Core::Economy& game, int craftRoom);

}  // namespace Quorvel::UI
