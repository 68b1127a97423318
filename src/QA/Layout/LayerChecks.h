#pragma once

#include "QA/Harness/RuntimeSmoke.h"

// Whichever layer is in front must keep the pointer and the keyboard from everything behind it.

namespace Quorvel::QA {

/// Some button of the opening tour is active.
bool HasActiveTourControl(const RuntimeSmoke& run);
/// The title menu is open and its root is shown, whatever lies over it.
bool IsMenuVisible(const RuntimeSmoke& run);

/// The title menu is the only reachable layer, and its scene holds nothing of the shop floor.
void CheckMainMenuGates(RuntimeSmoke& run);
/// The open popup is modal over the visible title menu.
void CheckMenuPopupScope(RuntimeSmoke& run);
void CheckWorldMapScope(RuntimeSmoke& run);
void CheckCharacterCreatorScope(RuntimeSmoke& run);

}  // namespace Quorvel::QA
