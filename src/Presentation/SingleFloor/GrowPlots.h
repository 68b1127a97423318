#pragma once

namespace Quorvel::Presentation {

class Canvas;
struct Frame;

/// A producer of the single-floor layout: a planter under a grow light, or a signpost while it is locked.
void GrowPlot(Canvas& canvas, const Frame& frame, int plot);

}  // namespace Quorvel::Presentation
