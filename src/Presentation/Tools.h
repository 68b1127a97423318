#pragma once

#include "Base/Color.h"

// Tools of the trades that more than one painter uses.
namespace Quorvel::Presentation {

class Canvas;
struct Frame;

/// Bubbles briskly while `working`, and lazily otherwise.
void Vat(Canvas& canvas, const Frame& frame, int x, int bottom, Color32 liquid, bool working);
void Cart(Canvas& canvas, int x, int bottom, bool loaded);
void OpenBook(Canvas& canvas, int x, int y, int w, int h, Color32 paper);
void BookStack(Canvas& canvas, int x, int bottom, int w, int count);
void InkBottle(Canvas& canvas, int x, int y);
/// (x, y) is the nib; the feather leans right by `sway`.
void Quill(Canvas& canvas, int x, int y, int sway);
void ToolBox(Canvas& canvas, int x, int bottom);
void WireSpool(Canvas& canvas, int x, int bottom, Color32 wire);

}  // namespace Quorvel::Presentation
