#pragma once

#include "Presentation/Workers.h"

namespace Quorvel::Presentation {

class Canvas;
struct Frame;

// How a crafting room's goods move: made, shipped, and received by the Shopfront. `room` is a crafting room.

/// The progress bar of the batch being crafted.
void CraftGauge(Canvas& canvas, const Frame& frame, int room, int x, int y, int width);

/// The shelf of goods waiting to leave, 102 by 53.
void ShippingBay(Canvas& canvas, const Frame& frame, int room, int x, int y);

/// The walk of the courier who empties the shipping bay; each room's has a pace of its own.
Route ShippingRoute(int room);

/// The Shopfront's intake of one room's goods, `width` by 111.
void ReceivingBay(Canvas& canvas, const Frame& frame, int room, int x, int y, int width = 180);

}  // namespace Quorvel::Presentation
