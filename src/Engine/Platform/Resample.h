#pragma once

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

}  // namespace Quorvel::Platform
