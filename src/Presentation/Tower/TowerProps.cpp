/*
 * Draws the tower's reusable objects out of rectangles, lines and single pixels, at whatever place
 * the caller gives. Each one is built from back to front, with the dark outline or body first and
 * highlights last, so its strokes can't be freely reordered. Bottle is also the building block of
 * Shelf and Basket.
 */
#include "Presentation/Tower/TowerProps.h"

#include <array>

#include "Presentation/Tower/TowerCanvas.h"
#include "Presentation/Tower/TowerPalette.h"

namespace Quorvel::Presentation::Tower {

// At scale 1 a bottle covers columns x - 2 to x + 4 and rows y to y + 8, so one that stands on a
// surface at row s needs y = s - 9, as Shelf passes.
void Bottle(TowerCanvas& canvas, int x, int y, Color32 liquid, int scale) {
    const auto block = [&](int left, int top, int w, int h, Color32 color) {
        canvas.Rect(x + left * scale, y + top * scale, w * scale, h * scale, color);
    };
    // Cork and neck.
    block(0, 0, 3, 2, WoodLight);
    block(0, 2, 3, 2, liquid);
    // Body and shine.
    block(-2, 4, 7, 5, Darken(liquid, 22));
    block(-1, 4, 5, 4, liquid);
    block(-1, 4, 1, 3, Cream);
    block(0, 6, 3, 1, Lighten(liquid, 20));
}

// The rollers stick out by one pixel, so the scroll covers w + 2 columns and seven rows. The
// writing is w - 8 wide, which leaves 4 pixels at a width of 12.
void Scroll(TowerCanvas& canvas, int x, int y, int w) {
    canvas.Rect(x, y, w, 5, Gold);
    canvas.Rect(x + 1, y + 1, w - 2, 3, Cream);
    for (const int roll : {x, x + w - 1}) {
        canvas.Rect(roll - 1, y - 1, 3, 7, Cream);
        canvas.P(roll, y, WoodLight);
    }
    // A line of writing.
    canvas.Rect(x + 4, y + 2, w - 8, 1, Stone);
}

void Shelf(TowerCanvas& canvas, int x, int y, int w, int variant) {
    constexpr std::array Liquids{Pink, Teal, Lavender};
    // Board and brackets.
    canvas.Rect(x - 1, y + 1, w + 2, 4, WoodDark);
    canvas.Rect(x, y, w, 2, WoodLight);
    canvas.Rect(x + 4, y + 3, 2, 5, Wood);
    canvas.Rect(x + w - 7, y + 3, 2, 5, Wood);
    // One bottle for every full 11 pixels: a width of 61 holds five. The variant must not be
    // negative, as it goes into the colour index.
    for (int bottle = 0; bottle < w / 11; ++bottle) {
        Bottle(canvas, x + 4 + 11 * bottle, y - 9, Liquids[(variant + bottle) % 3]);
    }
}

// Both shelves are at fixed heights, the lower board ending at y + 32, so h must be at least 34 to
// keep it inside the frame.
void Bookshelf(TowerCanvas& canvas, int x, int y, int w, int h) {
    constexpr std::array Covers{Rose, Teal, Lavender, Gold};
    // Frame and sides.
    canvas.Rect(x, y, w, h, Ink);
    canvas.Rect(x + 1, y + 1, w - 2, h - 2, WoodDark);
    canvas.Rect(x + 2, y + 2, 2, h - 4, Wood);
    canvas.Rect(x + w - 4, y + 2, 2, h - 4, Wood);
    for (int shelf = 0; shelf < 2; ++shelf) {
        const int top = y + 4 + 15 * shelf;
        for (int book = 0; book < (w - 8) / 5; ++book) {
            const int spine = x + 6 + 5 * book;
            // The mask gives 0 to 3 even when the difference is negative, where a remainder would
            // not. The upper shelf runs 0, 3, 2, 1 and the lower one 1, 0, 3, 2. Height is added
            // at the top only, so the books stay level at the foot.
            const int taller = (shelf - book) & 3;
            canvas.Rect(spine - 1, top - taller + 3, 4, 8 + taller, Covers[book % 4]);
            canvas.P(spine, top + 10, Cream);
        }
        canvas.Rect(x + 2, top + 12, w - 4, 2, WoodLight);
    }
}

void Window(TowerCanvas& canvas, int x, int y, int w, int h) {
    // Frame, glass and the lighter upper pane.
    canvas.Rect(x, y, w, h, WoodDark);
    canvas.Rect(x + 2, y + 2, w - 4, h - 4, C(29, 46, 65));
    canvas.Rect(x + 3, y + 3, w - 6, h / 2 - 3, C(47, 71, 88));
    // Mullions, sill and glint.
    canvas.Rect(x + w / 2, y + 2, 1, h - 4, WoodLight);
    canvas.Rect(x + 2, y + h / 2, w - 4, 1, WoodLight);
    canvas.Rect(x - 1, y + h, w + 2, 2, WoodLight);
    canvas.P(x + 5, y + 6, GoldLight);
}

void Lantern(TowerCanvas& canvas, int x, int y) {
    // Hook, case and glow.
    canvas.Line(x, y - 4, x, y, WoodDark);
    canvas.Rect(x - 5, y, 11, 13, Ink);
    canvas.Rect(x - 3, y + 2, 7, 9, Gold);
    canvas.Rect(x - 1, y + 3, 3, 7, GoldLight);
    // Caps and glint.
    canvas.Rect(x - 5, y - 1, 11, 2, WoodLight);
    canvas.Rect(x - 5, y + 12, 11, 2, WoodLight);
    canvas.P(x - 3, y + 2, White);
}

void Barrel(TowerCanvas& canvas, int x, int bottom) {
    canvas.Rect(x - 8, bottom - 19, 17, 18, Ink);
    canvas.Rect(x - 7, bottom - 18, 15, 17, Wood);
    // Hoops.
    canvas.Rect(x - 8, bottom - 14, 17, 3, Stone);
    canvas.Rect(x - 8, bottom - 5, 17, 3, Stone);
    // Lid and staves.
    canvas.Rect(x - 6, bottom - 20, 13, 3, WoodLight);
    canvas.Rect(x - 4, bottom - 19, 9, 1, WoodDark);
    // Six rows, exactly the gap between the two hoops.
    canvas.Rect(x - 4, bottom - 11, 1, 6, WoodLight);
    canvas.Rect(x + 3, bottom - 11, 1, 6, WoodDark);
}

void Basket(TowerCanvas& canvas, int x, int bottom) {
    canvas.Rect(x - 7, bottom - 8, 16, 8, Wood);
    // Rim, weave and band.
    canvas.Rect(x - 8, bottom - 9, 18, 2, WoodLight);
    for (int strand = x - 5; strand <= x + 7; strand += 4) canvas.Rect(strand, bottom - 7, 1, 6, WoodLight);
    canvas.Rect(x - 6, bottom - 4, 13, 1, WoodDark);
    Bottle(canvas, x - 4, bottom - 16, Teal);
    Bottle(canvas, x + 4, bottom - 15, Pink);
}

}  // namespace Quorvel::Presentation::Tower
