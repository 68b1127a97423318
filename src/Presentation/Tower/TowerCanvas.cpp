/*
 * Builds the larger shapes out of single-row or block fills, so that all of them end up in Rect
 * and through it in the raster.
 */
#include "Presentation/Tower/TowerCanvas.h"

#include "Presentation/Shapes.h"
#include "Presentation/Tower/TowerPalette.h"

namespace Quorvel::Presentation::Tower {

// The brush refers back to this canvas and must not outlive it.
auto TowerCanvas::Brush(Color32 color) {
    return [this, color](int x, int y, int length) { Rect(x, y, length, 1, color); };
}

void TowerCanvas::Line(int x0, int y0, int x1, int y1, Color32 color) {
    Shapes::Line(x0, y0, x1, y1, Brush(color));
}

void TowerCanvas::Circle(int x, int y, int r, Color32 color) {
    Shapes::Circle(x, y, r, Brush(color));
}

void TowerCanvas::Diamond(int x, int y, int r, Color32 color) {
    Shapes::Diamond(x, y, r, Brush(color));
}

void TowerCanvas::Star(int x, int y, Color32 color) {
    Rect(x - 1, y - 1, 3, 3, color);
    for (const int ray : {-3, 3}) {
        P(x + ray, y, color);
        P(x, y + ray, color);
    }
    P(x, y, White);
}

void TowerCanvas::Cloud(int x, int y, Color32 color) {
    Rect(x, y, 48, 3, color);
    Rect(x + 8, y - 3, 31, 3, color);
    Rect(x + 20, y - 6, 14, 3, color);
}

void TowerCanvas::RoofSlope(int x, int y, int w, int h, Color32 color) {
    // With w = 20 and h = 4 the rows are 12, 14, 16 and 18 wide, so w has to exceed 2 * h for the
    // top row to show.
    for (int row = 0; row < h; ++row) Rect(x + h - row, y + row, w - 2 * (h - row), 1, color);
}

}  // namespace Quorvel::Presentation::Tower
