/*
 * Draws the two stores of the single floor, the ingredient bin on the left and the stock cabinet
 * on the right. Each turns a fill level from the frame into a number of occupied slots and also
 * shows it on a gauge. The slots move in whole steps while the gauge follows the level more
 * finely.
 */
#include "Presentation/SingleFloor/Stores.h"

#include <cmath>

#include "Presentation/Canvas.h"
#include "Presentation/Frame.h"
#include "Presentation/Goods.h"
#include "Presentation/Palette.h"
#include "Presentation/PixelMath.h"
#include "Presentation/Tools.h"

namespace Quorvel::Presentation {
namespace {

constexpr Color32 StoreShadow = C(75, 85, 86);

void IngredientSlots(Canvas& canvas, const Frame& frame) {
    // Rounded up, so the smallest amount already shows a crate: 0 gives none, 0.01 gives one, 0.5
    // gives four and 1 gives all eight.
    const int filled = Trunc(std::ceil(8 * frame.rawFill));
    for (int slot = 0; slot < 8; ++slot) {
        const int x = 50 + 23 * (slot % 4);
        // Two rows of four: slot 5 lands at x 73 and bottom 264.
        const int bottom = 244 + 20 * (slot / 4);
        if (slot < filled) {
            // The colours cycle through the unlocked plots. With three unlocked, the slots take 0,
            // 1, 2, 0, 1, 2, 0, 1. `unlocked` must be at least 1 here, as it is the divisor.
            Crate(canvas, x, bottom, PlotColor(slot % frame.unlocked));
        } else {
            canvas.Rect(x - 8, bottom - 4, 17, 2, C(98, 72, 62));
            canvas.P(x - 7, bottom - 5, Wood);
        }
    }
}

void Clipboard(Canvas& canvas) {
    canvas.Rect(111, 193, 20, 17, WoodDark);
    canvas.Rect(113, 194, 16, 14, Cream);
    canvas.Rect(118, 191, 6, 4, Steel);
    canvas.Rect(116, 198, 10, 1, Wood);
    canvas.Rect(116, 201, 8, 1, Wood);
}

void StockShelves(Canvas& canvas, const Frame& frame) {
    const int filled = Trunc(std::ceil(18 * frame.stockFill));
    for (int shelf = 0; shelf < 3; ++shelf) {
        const int board = 221 + 20 * shelf;
        for (int slot = 0; slot < 6; ++slot) {
            const int x = 592 + 14 * slot;
            // Slots count on across the shelves, so the top one fills first. A fill of 0.5 gives
            // nine bottles: six on top and three on the next.
            if (6 * shelf + slot < filled) {
                // The colour follows the column and not the running number, so bottles above one
                // another match.
                Bottle(canvas, x, board - 10, PlotColor(slot % frame.unlocked));
            } else {
                canvas.P(x, board - 2, Wood);
            }
        }
        // Each board is painted after its bottles, so it lies over anything that reaches down to
        // it.
        canvas.Rect(584, board, 87, 3, WoodLight);
        canvas.Rect(586, board + 1, 83, 1, Cream);
    }
}

}  // namespace

void RawReceiving(Canvas& canvas, const Frame& frame) {
    // The bin and its dividers.
    canvas.Rect(36, 215, 105, 66, StoreShadow);
    canvas.Rect(35, 213, 105, 6, WoodLight);
    canvas.Rect(38, 219, 99, 56, Wood);
    canvas.Rect(40, 221, 95, 49, WoodDark);
    for (int x = 46; x <= 122; x += 19) canvas.Rect(x, 222, 1, 48, Wood);
    IngredientSlots(canvas, frame);
    // Front and feet.
    canvas.Rect(35, 269, 105, 6, WoodLight);
    canvas.Rect(38, 270, 99, 1, Cream);
    canvas.Rect(43, 276, 6, 6, WoodDark);
    canvas.Rect(127, 276, 6, 6, WoodDark);
    // Gauge.
    canvas.Rect(43, 198, 29, 11, Ink);
    canvas.Rect(45, 200, 25, 7, Teal);
    canvas.Rect(48, 202, BarLength(frame.rawFill, 19), 3, Mint);
    Clipboard(canvas);
}

void StockRoom(Canvas& canvas, const Frame& frame) {
    // The cabinet and its sides.
    canvas.Rect(576, 204, 103, 79, StoreShadow);
    canvas.Rect(578, 201, 99, 76, Ink);
    canvas.Rect(581, 204, 93, 68, WoodDark);
    canvas.Rect(581, 204, 4, 69, Wood);
    canvas.Rect(670, 204, 4, 69, Wood);
    StockShelves(canvas, frame);
    // Base and feet.
    canvas.Rect(581, 273, 94, 5, Wood);
    canvas.Rect(585, 278, 5, 7, WoodDark);
    canvas.Rect(667, 278, 5, 7, WoodDark);
    // Gauge.
    canvas.Rect(611, 189, 34, 10, Ink);
    canvas.Rect(613, 191, 30, 6, Deep);
    canvas.Rect(614, 192, BarLength(frame.stockFill, 28), 4, Gold);
    // The limit is higher than that of the shelves: at 0.01 one bottle already stands there, while
    // the cart's flag is still false.
    Cart(canvas, 665, 309, frame.stockFill > 0.02);
}

}  // namespace Quorvel::Presentation
