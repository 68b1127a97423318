/*
 * Turns drawing calls into filled rectangles on the raster. Shapes are broken into horizontal
 * runs, the theme's recolouring is applied on the way, and UntintedRect is the one place that adds
 * the draw offset and writes. A new stroke should therefore end there, and should not add the
 * offset itself.
 */
#include "Presentation/Canvas.h"

#include <cstdlib>

#include "Base/Texture.h"
#include "Presentation/Palette.h"
#include "Presentation/Shapes.h"

namespace Quorvel::Presentation {

Canvas::Canvas(std::span<Color32> pixels, const Texture* atlas, Recoloring colors)
    : raster_(pixels, Width, Height), atlas_(atlas), colors_(colors) {}

// Adds to the offset instead of setting it, which lets shifts nest: Shift undoes its own move by
// adding the negated amounts.
void Canvas::Move(int dx, int dy) {
    drawOffsetX_ += dx;
    drawOffsetY_ += dy;
}

/// Paints the runs of one shape, so that its colour is looked up once and not for every pixel.
auto Canvas::Brush(Color32 color) {
    return
        [this, tinted = colors_.ThemeColor(color)](int x, int y, int length) { UntintedRect(x, y, length, 1, tinted); };
}

void Canvas::UntintedRect(int x, int y, int w, int h, Color32 color) {
    raster_.Fill(x + drawOffsetX_, y + drawOffsetY_, w, h, color);
}

void Canvas::Rect(int x, int y, int w, int h, Color32 color) {
    UntintedRect(x, y, w, h, colors_.ThemeColor(color));
}

void Canvas::P(int x, int y, Color32 color) {
    Rect(x, y, 1, 1, color);
}

void Canvas::Line(int x0, int y0, int x1, int y1, Color32 color) {
    Shapes::Line(x0, y0, x1, y1, Brush(color));
}

void Canvas::Circle(int x, int y, int r, Color32 color) {
    Shapes::Circle(x, y, r, Brush(color));
}

void Canvas::Ellipse(int x, int y, int rx, int ry, Color32 color) {
    Shapes::Ellipse(x, y, rx, ry, Brush(color));
}

void Canvas::Diamond(int x, int y, int r, Color32 color) {
    Shapes::Diamond(x, y, r, Brush(color));
}

void Canvas::Crystal(int x, int y, int r, Color32 color) {
    Diamond(x, y, r, Darken(color, 20));
    const auto litFace = Brush(color);
    // Covers the left half and the middle column. For r = 9 the middle row is 9 long, from x - 8
    // to x, and the rows at either end are 1 long.
    for (int dy = 1 - r; dy < r; ++dy) {
        const int length = r - std::abs(dy);
        litFace(x + 1 - length, y + dy, length);
    }
    P(x - 1, y - r + 2, White);
}

void Canvas::LeafShape(int x, int y, int w, int h, Color32 color) {
    Rect(x + 2, y, w - 4, h, color);
    Rect(x, y + 1, w, h - 2, color);
    P(x + 2, y + 1, Lighten(color, 18));
}

void Canvas::Spark(int x, int y, Color32 color) {
    Rect(x, y - 2, 1, 5, color);
    Rect(x - 2, y, 5, 1, color);
    P(x, y, White);
}

void Canvas::Arrow(int x, int y, bool right, Color32 color) {
    // Drawn once for both directions: `along` follows the shaft and `across` its width, and
    // pointing down merely swaps them.
    const auto dot = [&](int along, int across) {
        P(x + (right ? along : across), y + (right ? across : along), color);
    };
    for (int along = -3; along <= 3; ++along) dot(along, 0);
    for (const int side : {-1, 1}) {
        dot(1, 2 * side);
        dot(2, side);
    }
}

void Canvas::Selection(int x, int y, int w, int h, Color32 color) {
    for (const int left : {x, x + w - 14}) {
        for (const int top : {y, y + h - 2}) Rect(left, top, 14, 2, color);
    }
    for (const int left : {x, x + w - 2}) {
        for (const int top : {y, y + h - 13}) Rect(left, top, 2, 13, color);
    }
}

void Canvas::BlitTile(int tile, int x, int y, int scale, bool flipHorizontal) {
    if (!atlas_) return;
    const int atlasWidth = atlas_->Width();
    const int atlasHeight = atlas_->Height();
    const int columns = atlasWidth / TileSize;
    // Also guards the modulo below: an atlas narrower than one tile has no columns, so every tile
    // number is turned away here.
    if (tile < 0 || tile >= columns * (atlasHeight / TileSize)) return;

    const int tileLeft = tile % columns * TileSize;
    const int tileTop = tile / columns * TileSize;
    for (int i = 0; i < TileSize; ++i) {
        // Tiles count from the top but rows are stored bottom-up. In a 32 by 32 atlas, tile 3
        // starts at row 15 and ends at row 0.
        const auto row = atlas_->Pixels().subspan((atlasHeight - 1 - tileTop - i) * atlasWidth + tileLeft, TileSize);
        for (int j = 0; j < TileSize; ++j) {
            const Color32 source = row[flipHorizontal ? TileSize - 1 - j : j];
            if (source.a != 0) UntintedRect(x + j * scale, y + i * scale, scale, scale, source);
        }
    }
}

}  // namespace Quorvel::Presentation
