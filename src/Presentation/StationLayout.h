#pragma once

#include "Base/Geometry.h"
#include "Core/Stations.h"

namespace Quorvel::Presentation {

/// Each producing room has its producers in this many stalls across the top, `SlotPitch` pixels apart.
inline constexpr int SlotCount = Core::StallsPerRoom;
inline constexpr int SlotPitch = 160;

/// The left edge of a stall.
constexpr int SlotLeft(int slot) {
    return 43 + SlotPitch * slot;
}

/// The view room that shows a station. Below the first station it is the Potion Lab, past the last the Shopfront.
int RoomForStation(int station);

/// The stall that a producer has in the product catalog, or -1. The Potion Lab's producers are not in the catalog.
int CatalogSlot(int station);

/// Where a station is tapped and framed; empty for an unknown station.
Rect StationRegion(int station);

/// Where a station's name tab sits; empty for an unknown station.
Rect StationTabRegion(int station);

}  // namespace Quorvel::Presentation
