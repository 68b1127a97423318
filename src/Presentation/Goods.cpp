/*
 * Draws the small wares of the shop, which also serve as parts of larger pieces. The functions
 * keep no state and build each item from shapes around the point they are given. DrawStaff can
 * instead take its picture from the canvas's atlas, and falls back to shapes when there is none or
 * the staff is short.
 */
#include "Presentation/Goods.h"

#include <algorithm>

#include "Presentation/Canvas.h"
#include "Presentation/Palette.h"

namespace Quorvel::Presentation {
namespace {

constexpr int LilacStaffTile = 129;
constexpr int TealStaffTile = 130;
constexpr int OtherStaffTile = 131;

}  // namespace

void Bottle(Canvas& canvas, int x, int y, Color32 liquid, int scale) {
    // Works on a grid of 7 by 10 cells with (0, 0) at the cork's top left. The body reaches two
    // cells to the left of it, so at scale 2 the bottle starts at x - 4.
    const auto part = [&](int dx, int dy, int w, int h, Color32 color) {
        canvas.Rect(x + dx * scale, y + dy * scale, w * scale, h * scale, color);
    };
    // Cork and neck.
    part(0, 0, 3, 2, WoodLight);
    part(0, 2, 3, 2, liquid);
    // Body, glint and shine.
    part(-2, 4, 7, 6, Ink);
    part(-1, 4, 5, 5, liquid);
    part(-1, 4, 1, 3, Cream);
    part(0, 7, 3, 1, Lighten(liquid, 22));
}

void ScrollSheet(Canvas& canvas, int x, int y, int w, int h) {
    canvas.Rect(x, y, w, h, Gold);
    canvas.Rect(x + 2, y + 1, w - 4, h - 2, Cream);
    for (const int roller : {x, x + w}) {
        canvas.Rect(roller - 2, y - 2, 4, h + 4, WoodLight);
        canvas.Rect(roller - 1, y, 2, h, Cream);
    }
    // Writing: a small scroll has room for one line only.
    if (h <= 10) {
        canvas.Rect(x + 4, y + h / 2, std::max(1, w - 8), 1, Rose);
        return;
    }
    for (int line = y + 5; line < y + h - 3; line += 5) {
        // The lines end raggedly: `line % 3` cycles through 0, 2 and 1, so a width of 40 gives
        // lengths of 23, 17 and 20. The lower limit of 1 covers narrow scrolls.
        canvas.Rect(x + 7, line, std::max(1, w - 3 * (line % 3) - 17), 1, Purple);
    }
}

void DrawStaff(Canvas& canvas, int x, int bottom, int height, Color32 crystal) {
    // The tile stands at a fixed offset from `bottom`, so staffs from 40 up don't show their exact
    // height. A crystal that is neither lilac nor teal gets the third tile, whatever its colour.
    if (height >= 40 && canvas.HasAtlas()) {
        const int tile = Same(crystal, Lilac) ? LilacStaffTile : Same(crystal, Teal) ? TealStaffTile : OtherStaffTile;
        canvas.BlitTile(tile, x - 16, bottom - 32, 2);
        return;
    }
    // Inlaid shaft, head and grip.
    const int top = bottom - height;
    canvas.Rect(x - 1, top, 3, height, WoodLight);
    canvas.Rect(x, top + 2, 1, height - 2, Gold);
    canvas.Crystal(x, top, height < 26 ? 4 : 6, crystal);
    canvas.Rect(x - 3, bottom - 8, 7, 2, Cream);
}

void Charm(Canvas& canvas, int x, int y, int radius, Color32 frame) {
    // Cord.
    canvas.Line(x - radius, y - radius - 3, x - radius / 2, y - radius / 2, frame);
    canvas.Line(x + radius, y - radius - 3, x + radius / 2, y - radius / 2, frame);
    // Pendant.
    canvas.Circle(x, y, radius, frame);
    canvas.Circle(x, y, std::max(1, radius - 3), Rose);
    // The lower limit keeps a gem on small charms, as a radius of 5 would otherwise give 0.
    canvas.Diamond(x, y - 1, std::max(1, radius - 5), Lilac);
    canvas.P(x - 2, y - 3, Cream);
}

void RuneTile(Canvas& canvas, int x, int y, Color32 color) {
    canvas.Diamond(x, y, 5, Deep);
    canvas.Diamond(x, y, 3, color);
    canvas.P(x, y, White);
}

void Coin(Canvas& canvas, int x, int y) {
    canvas.Circle(x, y, 4, Gold);
    canvas.Rect(x, y - 2, 1, 5, LightGold);
    canvas.P(x - 1, y - 3, Cream);
}

void Crate(Canvas& canvas, int x, int bottom, Color32 contents) {
    // The box, with goods poking out.
    canvas.Rect(x - 9, bottom - 13, 19, 14, Ink);
    canvas.Rect(x - 8, bottom - 12, 17, 12, Wood);
    canvas.Rect(x - 7, bottom - 13, 15, 3, WoodDark);
    for (int i = 0; i < 4; ++i) {
        // `i % 2` lifts every other item by a row, so the tops alternate between 16 and 17 above
        // `bottom`.
        canvas.Rect(x - 6 + 4 * i, bottom - 16 - i % 2, 4, 5, Alternate(i, contents, Darken(contents, 18)));
    }
    // Bands and slats.
    canvas.Rect(x - 9, bottom - 10, 19, 3, WoodLight);
    canvas.Rect(x - 9, bottom - 3, 19, 3, WoodLight);
    canvas.Rect(x - 6, bottom - 10, 2, 10, Cream);
    canvas.Rect(x + 5, bottom - 10, 2, 10, Cream);
}

}  // namespace Quorvel::Presentation
