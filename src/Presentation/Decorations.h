#pragma once

#include "Base/Geometry.h"

namespace Quorvel::Presentation {

class Canvas;

/// The corner where a view room's decoration stands; empty for an unknown room.
Rect DecorationRegion(int room);

/// One of the decorations 1 to 9, centred on x and standing on `bottom`. Any other number draws nothing.
void DrawDecoration(Canvas& canvas, int decor, int x, int bottom);

}  // namespace Quorvel::Presentation
