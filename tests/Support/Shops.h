#pragma once

#include "Core/SaveState.h"

// Shops to start a test or a benchmark from. Each is a repaired record: hand it to `Core::Economy`.
namespace Quorvel::Testing {

/// A new shop whose tour has just been finished.
Core::SaveState OpenShop();

/// Part of the way: the first recipes open at middling levels, a few orders claimed and one ready, two managers hired,
/// and the shop dressed in a theme and a decoration that orders earned, while other looks are still to be earned.
Core::SaveState MidShop();

/// A late game at the second location, with all five open and a shop stored at each of the others. Every station and
/// research is at its cap, every manager is hired, every boost has just been cast, and goods fill the chain.
Core::SaveState CappedShop();

/// `CappedShop` with its crafting and delivery teams idle and every crafted unit in stock, ready or on the shelf, as a
/// lot of its own at a price of its own: 64,960 lots, of the recipes in turn, as a hostile save might hold them.
Core::SaveState HostileLotsShop();

}  // namespace Quorvel::Testing
