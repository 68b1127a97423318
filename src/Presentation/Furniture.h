#pragma once

#include "Base/Color.h"

// Furnishings that belong to no one trade.
namespace Quorvel::Presentation {

class Canvas;

void LabWindow(Canvas& canvas, int x, int y, int w, int h, Color32 tint);
void Lantern(Canvas& canvas, int x, int y);
void Carpet(Canvas& canvas, int x, int y, int w, int h, Color32 fill, Color32 trim);
/// `variant` shuffles the books.
void Bookcase(Canvas& canvas, int x, int y, int w, int h, int variant);
/// Three shelves of bottles; in a `magic` cabinet every other one is a scroll.
void MerchandiseCabinet(Canvas& canvas, int x, int y, int w, int h, bool magic);
void Worktable(Canvas& canvas, int x, int y, int w, int h, Color32 surface);
/// A bench under a dust sheet, standing in for a station that is still locked.
void CoveredBench(Canvas& canvas, int x, int y, int w, int h);
/// The padlock sign on whatever is still locked.
void LockSeal(Canvas& canvas, int x, int y, Color32 color);
void ReadingChair(Canvas& canvas, int x, int bottom, Color32 cushion);
void BarrelRoom(Canvas& canvas, int x, int bottom);
void Cat(Canvas& canvas, int x, int y);

}  // namespace Quorvel::Presentation
