#pragma once

#include <span>

#include "Base/Color.h"

namespace Quorvel::Presentation {

/// Plain shapes in exact colours on a borrowed pixel buffer whose rows are stored bottom-up.
/// Coordinates count from the top-left; whatever falls outside is clipped, and nothing blends.
class Raster {
public:
    Raster(std::span<Color32> pixels, int width, int height) : pixels_(pixels), width_(width), height_(height) {}

    void Fill(int x, int y, int w, int h, Color32 color) const;

private:
    std::span<Color32> pixels_;
    int width_;
    int height_;
};

}  // namespace Quorvel::Presentation
