#pragma once

#include <span>
#include <vector>

#include "Base/Geometry.h"
#include "Base/Texture.h"

namespace Quorvel::Platform {

/// A region of a picture, top row first, brought down to a size no larger than its own. Each pixel is the average of
/// the area it covers, so thin strokes keep their weight.
std::vector<Color32> Shrink(const Texture& picture, const RectInt& region, int width, int height);

/// Gives each clear pixel the colour of a visible neighbour. Filtering blends colours regardless of their alpha, and
/// would otherwise draw a dark fringe around every shape.
void BleedIntoClearPixels(std::vector<Color32>& pixels, int width);

/// How one axis of a picture is stretched: the texels are first repeated to `factor` times as many, each about
/// `factor` times, then the result is filtered bilinearly to `pixels`.
struct StretchAxis {
    int texels = 1;
    int factor = 1;
    int pixels = 1;
};

/// The first of the repeated texels that is `texel`; for `texels`, their count.
int FirstRepeatOf(StretchAxis axis, int texel);

/// Writes `area` of a stretch of `pixels` (top row first) to `out`, the place of its top-left pixel in rows `stride`
/// pixels apart. Each pixel of the result depends only on the texels it is made of, so redoing a part of it leaves the
/// same pixels as doing the whole.
void Stretch(std::span<const Color32> pixels, StretchAxis across, StretchAxis down, const RectInt& area, Color32* out,
             int stride);

}  // namespace Quorvel::Platform
