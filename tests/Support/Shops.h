#pragma once

#include "Core/SaveState.h"

// Shops to start a test or a benchmark from. Each is a repaired record: hand it to `Core::Economy`.
namespace Quorvel::Testing {

/// A new shop whose tour has just been finished.
Core::SaveState OpenShop();

/// A late game at the second location, with all five open and a shop stored at each of the others. Every station and
/// research is at its cap, every manager is hired, every boost has just been cast, and goods fill the chain.
Core::SaveState CappedShop();

}  // namespace Quorvel::Testing
