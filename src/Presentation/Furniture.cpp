/*
 * Draws shop furniture and fittings as stacks of simple shapes. Each function works from its
 * arguments alone and paints from back to front, so shadows and carcasses come first and trims
 * later. Pieces with w and h are placed by their top left corner; the others have a fixed size.
 * Several reach a few pixels beyond the given box, for a sill, legs or a shadow.
 */
#include "Presentation/Furniture.h"

#include <algorithm>
#include <array>

#include "Presentation/Canvas.h"
#include "Presentation/Goods.h"
#include "Presentation/Palette.h"

namespace Quorvel::Presentation {
namespace {

/// A row of books standing on the row above `base`; `seed` decides their colours and heights.
void BookRow(Canvas& canvas, int left, int right, int base, int tallest, int seed) {
    constexpr std::array Bindings{Rose, Teal, Lilac, Blue, Gold};
    for (int x = left; x < right; x += 10) {
        // abs keeps the index from going negative. Seed 30 and x 25 give a pick of 11: a teal
        // binding and a height of 11 + 16 = 27, cut to 20 in a low bookcase. The next book, at x
        // 35, has pick 13 and is blue and 16 tall.
        const int pick = std::abs(seed + x) / 5;
        const Color32 binding = Bindings[pick % Bindings.size()];
        const int height = std::min(tallest, pick % 13 + 16);
        // Spine, label and highlight.
        canvas.Rect(x, base - height, 8, height, binding);
        canvas.Rect(x + 1, base - 2, 6, 1, Cream);
        canvas.Rect(x + 2, base - height + 1, 1, height - 2, Lighten(binding, 16));
    }
}

}  // namespace

void LabWindow(Canvas& canvas, int x, int y, int w, int h, Color32 tint) {
    // Frame, glass and sky.
    canvas.Rect(x, y, w, h, WoodDark);
    canvas.Rect(x + 2, y + 2, w - 4, h - 4, Darken(tint, 15));
    canvas.Rect(x + 3, y + 3, w - 6, (h - 6) / 2, Lighten(tint, 18));
    // Mullions and transom.
    for (int mullion = x + w / 3; mullion < x + w - 3; mullion += std::max(1, w / 3)) {
        // For a width of 48 these stand at 16 and 32; the next, at 48, is past the limit of 45.
        canvas.Rect(mullion, y + 2, 2, h - 4, Cream);
    }
    canvas.Rect(x + 2, y + h / 2, w - 4, 1, Cream);
    // Sill and glint.
    canvas.Rect(x - 2, y + h, w + 4, 3, WoodLight);
    canvas.Line(x + 5, y + 5, x + 12, y + 11, SteelLight);
}

void Lantern(Canvas& canvas, int x, int y) {
    canvas.Rect(x - 5, y, 11, 14, Ink);
    canvas.Rect(x - 3, y + 2, 7, 10, Gold);
    canvas.Rect(x - 1, y + 3, 3, 8, LightGold);
    canvas.Rect(x - 5, y - 1, 11, 2, WoodLight);
    canvas.Rect(x - 5, y + 13, 11, 2, WoodLight);
}

void Carpet(Canvas& canvas, int x, int y, int w, int h, Color32 fill, Color32 trim) {
    canvas.Rect(x, y, w, h, WoodDark);
    canvas.Rect(x + 2, y + 2, w - 4, h - 4, fill);
    // The inner border and two rows of dots.
    canvas.Rect(x + 7, y + 7, w - 14, 1, trim);
    canvas.Rect(x + 7, y + h - 8, w - 14, 1, trim);
    canvas.Rect(x + 7, y + 7, 1, h - 14, trim);
    canvas.Rect(x + w - 8, y + 7, 1, h - 14, trim);
    // A width of 47 has room for one dot, at x + 17, since the next at x + 35 is past the limit of
    // x + 32.
    for (int dot = x + 17; dot < x + w - 15; dot += 18) {
        canvas.P(dot, y + 14, trim);
        canvas.P(dot, y + h - 15, trim);
    }
}

void Bookcase(Canvas& canvas, int x, int y, int w, int h, int variant) {
    // Shadow, carcass and sides.
    canvas.Rect(x + 3, y + 5, w, h, Deep);
    canvas.Rect(x, y, w, h, Ink);
    canvas.Rect(x + 3, y + 3, w - 6, h - 6, WoodDark);
    canvas.Rect(x + 3, y + 3, 4, h - 6, Wood);
    canvas.Rect(x + w - 7, y + 3, 4, h - 6, Wood);

    const bool low = h < 70;
    // A pitch of 27 goes with books up to 20 tall and 43 with books up to 36, which leaves 7 rows
    // for the board and a gap.
    const int pitch = low ? 27 : 43;
    // A shelf needs more than 10 rows below its base: a height of 40 gets one, at 27, and a height
    // of 100 gets two, at 43 and 86.
    for (int base = y + pitch; base + 10 < y + h; base += pitch) {
        // The seed moves with `base`, so the shelves differ from each other, and moving the
        // bookcase up or down can change its books.
        BookRow(canvas, x + 11, x + w - 13, base, low ? 20 : 36, base - pitch + 13 * variant + 9);
        canvas.Rect(x + 6, base + 1, w - 12, 4, WoodLight);
    }
}

void MerchandiseCabinet(Canvas& canvas, int x, int y, int w, int h, bool magic) {
    canvas.Rect(x, y, w, h, Deep);
    canvas.Rect(x + 3, y + 3, w - 6, h - 6, WoodDark);
    // Shelves and places are fixed, and w and h size only the case. The fifth scroll's roller ends
    // at x + 98 and the last board at y + 72, so the case has to be larger than that.
    for (const int shelf : {y + 10, y + 33, y + 56}) {
        for (int place = 0; place < 5; ++place) {
            const int left = x + 9 + 19 * place;
            if (magic && place % 2 == 0) {
                ScrollSheet(canvas, left, shelf + 4, 12, 7);
            } else {
                Bottle(canvas, left + 5, shelf, Alternate(place, Pink, Teal));
            }
        }
        canvas.Rect(x + 3, shelf + 14, w - 6, 3, WoodLight);
    }
}

void Worktable(Canvas& canvas, int x, int y, int w, int h, Color32 surface) {
    // Shadow, top, apron and back edge.
    canvas.Rect(x + 3, y + 7, w, h, C(66, 74, 76));
    canvas.Rect(x, y, w, h, Ink);
    canvas.Rect(x + 3, y + 3, w - 6, h - 9, surface);
    canvas.Rect(x + 3, y + h - 19, w - 6, 14, WoodDark);
    canvas.Rect(x, y, w, 5, WoodLight);
    canvas.Rect(x + 2, y + 1, w - 4, 1, Cream);
    // Drawers are 23 wide in steps of 30: a width of 100 gets three, at 9, 39 and 69, the last
    // ending at 91.
    for (int drawer = x + 9; drawer < x + w - 9; drawer += 30) canvas.Rect(drawer, y + h - 18, 23, 9, Wood);
    for (const int leg : {x + 7, x + w - 13}) canvas.Rect(leg, y + h - 3, 6, 10, WoodDark);
}

// The legs end on the same row as those of a Worktable with the same y and h, seven rows below the
// box, so the bench can take that table's place.
void CoveredBench(Canvas& canvas, int x, int y, int w, int h) {
    canvas.Rect(x + 3, y + 10, w - 6, h - 5, WoodDark);
    canvas.Rect(x, y + 7, w, 6, Wood);
    // The dust sheet and its folds.
    canvas.Rect(x + 5, y + 2, w - 10, h - 10, C(124, 132, 124));
    canvas.Rect(x + 12, y - 4, w - 24, 7, C(134, 142, 131));
    canvas.Line(x + 19, y + 3, x + 12, y + h - 10, C(102, 115, 111));
    canvas.Line(x + w - 25, y + 3, x + w - 14, y + h - 10, C(150, 157, 140));
    for (const int leg : {x + 4, x + w - 10}) canvas.Rect(leg, y + h - 2, 6, 9, WoodDark);
}

void LockSeal(Canvas& canvas, int x, int y, Color32 color) {
    // The sign.
    canvas.Rect(x - 23, y - 20, 46, 39, Ink);
    canvas.Rect(x - 21, y - 18, 42, 35, WoodLight);
    canvas.Rect(x - 18, y - 15, 36, 29, Cream);
    // Shackle, body, keyhole and glint.
    canvas.Rect(x - 9, y - 11, 18, 16, Steel);
    // The cream hole in the steel block leaves the shackle's arch, and the body painted next
    // closes its lower end.
    canvas.Rect(x - 5, y - 7, 10, 13, Cream);
    canvas.Rect(x - 13, y, 26, 13, color);
    canvas.Rect(x - 2, y + 4, 4, 7, Deep);
    canvas.Rect(x - 11, y + 2, 2, 7, Lighten(color, 30));
}

void ReadingChair(Canvas& canvas, int x, int bottom, Color32 cushion) {
    // Back and seat.
    canvas.Rect(x - 15, bottom - 31, 31, 26, WoodDark);
    canvas.Rect(x - 12, bottom - 29, 25, 19, cushion);
    canvas.Rect(x - 17, bottom - 12, 35, 9, Wood);
    canvas.Rect(x - 13, bottom - 12, 27, 6, Lighten(cushion, 12));
    for (const int leg : {x - 14, x + 10}) canvas.Rect(leg, bottom - 4, 5, 6, WoodDark);
}

void BarrelRoom(Canvas& canvas, int x, int bottom) {
    canvas.Rect(x - 15, bottom - 35, 31, 33, WoodDark);
    canvas.Rect(x - 12, bottom - 35, 25, 32, Wood);
    for (const int hoop : {bottom - 29, bottom - 12}) canvas.Rect(x - 15, hoop, 31, 5, Steel);
    // Lid and staves.
    canvas.Ellipse(x, bottom - 35, 13, 5, WoodLight);
    canvas.Ellipse(x, bottom - 35, 9, 3, WoodDark);
    canvas.Rect(x - 7, bottom - 23, 2, 11, WoodLight);
    canvas.Rect(x + 6, bottom - 23, 1, 11, WoodDark);
}

// A single still pose facing right, with y as the lowest row of the paws.
void Cat(Canvas& canvas, int x, int y) {
    // Body and head.
    canvas.Rect(x - 7, y - 8, 15, 7, Ink);
    canvas.Rect(x - 6, y - 7, 13, 6, Purple);
    canvas.Rect(x + 2, y - 13, 9, 7, Purple);
    for (const int ear : {x + 2, x + 9}) canvas.Rect(ear, y - 15, 2, 3, Purple);
    for (const int eye : {x + 4, x + 9}) canvas.P(eye, y - 11, LightGold);
    // The tail.
    canvas.Rect(x - 10, y - 7, 4, 3, Purple);
    canvas.Rect(x - 11, y - 11, 2, 5, Purple);
    for (const int paw : {x - 5, x + 5}) canvas.Rect(paw, y - 1, 3, 2, Ink);
}

}  // namespace Quorvel::Presentation
