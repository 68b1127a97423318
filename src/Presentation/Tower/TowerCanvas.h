#pragma once

#include <span>

#include "Base/Color.h"
#include "Presentation/Raster.h"

namespace Quorvel::Presentation::Tower {

/// What the tower is painted on, counted from the top-left. Strokes are clipped and never recoloured.
class TowerCanvas {
public:
    static constexpr int Width = 384;
    static constexpr int Height = 480;

    /// Borrows `pixels`, whose rows are stored bottom-up.
    explicit TowerCanvas(std::span<Color32> pixels) : pixels_(pixels, Width, Height) {}

    void P(int x, int y, Color32 color) { Rect(x, y, 1, 1, color); }
    void Rect(int x, int y, int w, int h, Color32 color) { pixels_.Fill(x, y, w, h, color); }
    void Line(int x0, int y0, int x1, int y1, Color32 color);
    void Circle(int x, int y, int r, Color32 color);
    void Diamond(int x, int y, int r, Color32 color);
    /// A twinkle with a white heart and four loose rays.
    void Star(int x, int y, Color32 color);
    /// (x, y) is the left end of its flat underside.
    void Cloud(int x, int y, Color32 color);
    /// A trapezoid that widens downwards to nearly `w`.
    void RoofSlope(int x, int y, int w, int h, Color32 color);

private:
    auto Brush(Color32 color);

    Raster pixels_;
};

}  // namespace Quorvel::Presentation::Tower
