#pragma once

#include "Base/Color.h"

// The things the shop makes and sells. A figure placed by `bottom` stands on that row, centred on x.
namespace Quorvel::Presentation {

class Canvas;

/// (x, y) is the top-left of the cork.
void Bottle(Canvas& canvas, int x, int y, Color32 liquid, int scale = 1);
void ScrollSheet(Canvas& canvas, int x, int y, int w, int h);
/// A staff of 40 pixels or more comes from the atlas when there is one.
void DrawStaff(Canvas& canvas, int x, int bottom, int height, Color32 crystal);
void Charm(Canvas& canvas, int x, int y, int radius, Color32 frame);
void RuneTile(Canvas& canvas, int x, int y, Color32 color);
void Coin(Canvas& canvas, int x, int y);
void Crate(Canvas& canvas, int x, int bottom, Color32 contents);

}  // namespace Quorvel::Presentation
