#pragma once

#include "UI/Shared/ScreenBinder.h"

namespace Quorvel::UI {

/// Binds the boxes that make a location's island in the map's first layout: land, a shop and some scenery.
void DrawMapIsland(ScreenBinder& ui, const ShopUiPalette& palette, UiRect& parent, Vec2 corner, int location);

}  // namespace Quorvel::UI
