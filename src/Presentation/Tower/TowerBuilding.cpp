/*
 * Paints the tower around its floors in layers. Building lays down the shell and so comes before
 * Shaft, whose well and call buttons lie on the inner wall and the pillar. FrontDetails follows
 * Shaft, since the entrance covers the foot of the lift well. The chimney smoke and the lift car
 * with its passenger depend on the frame; the rest stays at fixed pixel positions.
 */
#include "Presentation/Tower/TowerBuilding.h"

#include <array>
#include <cmath>

#include "Presentation/PixelMath.h"
#include "Presentation/Tower/TowerCanvas.h"
#include "Presentation/Tower/TowerFigures.h"
#include "Presentation/Tower/TowerFrame.h"
#include "Presentation/Tower/TowerPalette.h"
#include "Presentation/Tower/TowerProps.h"

namespace Quorvel::Presentation::Tower {
namespace {

void EavesAndTiles(TowerCanvas& canvas) {
    canvas.Rect(46, 80, 292, 7, Ink);
    canvas.Rect(48, 79, 288, 3, WoodLight);
    canvas.Rect(53, 75, 278, 5, Mauve);
    // Each row lies three pixels higher and is ten shorter at either end: row 0 spans x = 63 to
    // 321, row 5 only 113 to 271. The specks on odd rows shift by 7, about half their pitch of 15.
    for (int row = 0; row < 6; ++row) {
        const int left = 63 + 10 * row;
        const int right = 321 - 10 * row;
        const int y = 72 - 3 * row;
        canvas.Rect(left, y, right - left, 3, Alternate(row, C(77, 61, 105), C(92, 70, 119)));
        for (int x = left + 7 * (row % 2); x < right; x += 15) canvas.P(x, y, C(124, 93, 145));
    }
}

void Chimney(TowerCanvas& canvas, const TowerFrame& frame) {
    // Stack, cap and bands.
    canvas.Rect(61, 51, 18, 26, Mortar);
    canvas.Rect(59, 49, 22, 5, StoneLight);
    canvas.Rect(63, 54, 13, 2, Stone);
    canvas.Rect(63, 63, 13, 2, Stone);
    // Two puffs of smoke.
    const int drift = frame.Steps(4) % 13;
    // Drift runs from 0 to 12 and then jumps back. At 12 the lower puff has moved 4 to the right
    // and 6 up, the upper one 3 and 6.
    canvas.Rect(63 + drift / 3, 37 - drift / 2, 8, 5, C(68, 59, 87));
    canvas.Rect(68 + drift / 4, 27 - drift / 2, 9, 4, C(48, 46, 75));
}

void Weathervane(TowerCanvas& canvas) {
    canvas.Rect(299, 38, 2, 23, Gold);
    canvas.Line(292, 43, 307, 43, Gold);
    canvas.P(306, 42, Gold);
    canvas.P(306, 44, Gold);
    canvas.Star(300, 35, GoldLight);
}

void AtticWindow(TowerCanvas& canvas) {
    canvas.Rect(178, 48, 34, 34, Ink);
    canvas.Rect(180, 49, 30, 30, WoodLight);
    canvas.Rect(182, 51, 26, 25, WoodDark);
    canvas.Rect(185, 53, 20, 21, Mauve);
    Bottle(canvas, 194, 56, Teal, 2);
    canvas.Rect(175, 77, 40, 3, Gold);
}

void Bunting(TowerCanvas& canvas) {
    for (int swag = 0; swag < 12; ++swag) {
        const int x = 59 + 23 * swag;
        canvas.Line(x, 84, x + 12, 88, WoodDark);
        if (swag % 2 != 0) continue;
        canvas.P(x + 6, 87, GoldLight);
        canvas.P(x + 6, 88, Gold);
    }
}

void LiftWell(TowerCanvas& canvas) {
    canvas.Rect(63, 88, 29, 320, Deep);
    // Rails.
    canvas.Rect(66, 88, 1, 320, Stone);
    canvas.Rect(88, 88, 1, 320, Stone);
    canvas.Rect(68, 88, 1, 320, Mortar);
    canvas.Rect(86, 88, 1, 320, Mortar);
    // Rungs.
    for (int y = 92; y <= 400; y += 14) {
        canvas.Rect(64, y, 27, 2, Violet);
        canvas.P(65, y, StoneLight);
        canvas.P(89, y, StoneLight);
    }
}

void LiftCar(TowerCanvas& canvas, const TowerFrame& frame, int top) {
    // The cable ends at the car's roof, so it shortens as the car climbs.
    canvas.Line(77, 89, 77, top, WoodLight);
    canvas.Rect(65, top, 25, 32, Ink);
    canvas.Rect(67, top + 2, 21, 27, Wood);
    canvas.Rect(69, top + 5, 17, 23, C(51, 44, 65));
    Wizard(canvas, frame, 78, top + 28, {.coat = Lavender});
    // Floor and trims.
    canvas.Rect(65, top + 28, 25, 4, WoodLight);
    canvas.Rect(65, top, 25, 3, Gold);
    canvas.Rect(67, top + 25, 21, 1, Gold);
}

void Entrance(TowerCanvas& canvas) {
    // Lintel and awning.
    canvas.Rect(48, 394, 48, 4, Ink);
    canvas.Rect(50, 391, 45, 3, WoodLight);
    for (int stripe = 0; stripe < 7; ++stripe) canvas.Rect(51 + 7 * stripe, 394, 7, 5, Alternate(stripe, Teal, Cream));
    // Door and step.
    canvas.Rect(56, 399, 34, 12, WoodDark);
    canvas.Rect(59, 401, 28, 10, Deep);
    canvas.Rect(52, 411, 43, 3, Gold);
}

void FloweringIvy(TowerCanvas& canvas) {
    for (int leaf = 0; leaf < 15; ++leaf) {
        const int x = 328 + SinOffset(3, 0.8 * leaf);
        const int y = 404 - 8 * leaf;
        // Pieces are nine rows tall but only eight apart, so the stem has no missing row as it
        // winds upwards.
        canvas.Rect(x, y - 3, 2, 9, Leaf);
        canvas.Rect(x + 6 * (leaf % 2) - 4, y, 4, 3, Green);
        if (leaf % 4 != 0) continue;
        canvas.P(x - 3, y - 1, Pink);
        canvas.P(x - 4, y - 2, Rose);
    }
}

}  // namespace

void Building(TowerCanvas& canvas) {
    // The outer wall, laid in courses.
    canvas.Rect(51, 80, 282, 333, Ink);
    canvas.Rect(55, 82, 274, 330, Stone);
    for (int y = 84; y < 410; y += 9) {
        canvas.Rect(55, y + 8, 274, 1, Mortar);
        // The course pitch of 9 is odd, so y alternates between even and odd: joints start at x =
        // 55 for y = 84 and at 62 for y = 93. An even pitch would line them all up.
        for (int x = 55 + 7 * (y % 2); x <= 328; x += 17) canvas.Rect(x, y, 1, 8, Mortar);
    }
    // The inner wall, and the pillar between the lift and the floors.
    canvas.Rect(59, 84, 266, 326, StoneLight);
    // Together the two inner rectangles cover most of the coursing, which stays visible as a strip
    // of four pixels down either side.
    canvas.Rect(61, 86, 262, 325, Mortar);
    canvas.Rect(94, 87, 5, 323, StoneLight);
    canvas.Rect(95, 87, 2, 323, Stone);
    // Corner stones.
    for (int y = 94; y <= 388; y += 21) {
        canvas.Rect(52, y, 8, 6, StoneLight);
        canvas.Rect(325, y, 8, 6, StoneLight);
        canvas.P(54, y + 1, Cream);
        canvas.P(330, y + 1, Cream);
    }
}

void Roof(TowerCanvas& canvas, const TowerFrame& frame) {
    EavesAndTiles(canvas);
    Chimney(canvas, frame);
    Weathervane(canvas);
    AtticWindow(canvas);
    Bunting(canvas);
}

void Shaft(TowerCanvas& canvas, const TowerFrame& frame) {
    constexpr std::array HalfTravelByLines{65, 96, 125};
    const double wave = std::sin(static_cast<double>(0.22f * frame.time));
    LiftWell(canvas);
    // The sine swings between -1 and 1, so the car's top moves from row 345 up by twice the table
    // entry: to 215, 153 or 95 with one, two or three unlocked. The count has to lie between 1 and
    // 3, because it picks the entry directly.
    LiftCar(canvas, frame, 345 - Trunc((wave + 1) * HalfTravelByLines[frame.unlocked - 1]));
    // A call button on every floor.
    for (int y = 141; y <= 393; y += 63) {
        canvas.Rect(93, y, 4, 6, WoodDark);
        canvas.P(94, y + 2, Teal);
    }
}

void FrontDetails(TowerCanvas& canvas) {
    Lantern(canvas, 47, 188);
    Lantern(canvas, 337, 314);
    canvas.Line(48, 181, 54, 181, WoodLight);
    canvas.Line(329, 306, 337, 306, WoodLight);
    Entrance(canvas);
    FloweringIvy(canvas);
}

}  // namespace Quorvel::Presentation::Tower
