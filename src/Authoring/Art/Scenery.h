#pragma once

#include <string>

#include "Authoring/Art/Easel.h"

// The large pictures of the splash, the title menu, the creator and the map.

namespace Quorvel::Authoring {

struct AssetBuild;

/// The layout units that one of their pixels takes.
inline constexpr float SceneryScale = 4;

/// A picture as high as the layout and twice as wide, with the layout's top-left corner as its origin.
inline Easel BackdropEasel() {
    return {800, 250, 200};
}

// NightTown.cpp
Easel PaintNightSky();
Easel PaintNightTown();
/// The shop around the title menu's live room, with a blank signboard on its roof.
Easel PaintShopFront();

// Keepsakes.cpp
Easel PaintMakersMark();
/// Pale, so that dark hair and dark pets show against it.
Easel PaintDressingRoom();

// TradingRealms.cpp
Easel PaintSea();
Easel PaintIsland(int location);

/// Paints them all into the assets, among the other pictures.
void WriteScenery(AssetBuild& build);
std::string IslandName(int location);

}  // namespace Quorvel::Authoring
