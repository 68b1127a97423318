#pragma once

#include <array>

#include "Base/Geometry.h"

// The whole shop laid out on one floor of the room canvas, from six plots at the back to the counter at the front.
// It numbers its stations in its own way: 0 to 5 are the plots, 6 the processing line and 7 the counter.
namespace Quorvel::Presentation {

class Canvas;
struct Frame;

inline constexpr std::array<Rect, 6> ProducerRegions{{
    {34, 52, 100, 120},
    {142, 52, 100, 120},
    {250, 52, 100, 120},
    {358, 52, 100, 120},
    {466, 52, 100, 120},
    {574, 52, 100, 120},
}};
inline constexpr Rect ProcessingRegion{164, 202, 390, 88};
inline constexpr Rect RetailRegion{164, 305, 390, 72};

/// Draws every piece of the layout, back to front, over the whole canvas.
void DrawSingleFloor(Canvas& canvas, const Frame& frame);

}  // namespace Quorvel::Presentation
