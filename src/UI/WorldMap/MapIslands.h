#pragma once

#include "UI/Kit/ScreenBinder.h"

namespace Quorvel::UI {

/// Binds the boxes that make a location's island: land, a shop and some scenery.
void BindMapIsland(ScreenBinder& ui, UiRect& parent, int location);

}  // namespace Quorvel::UI
