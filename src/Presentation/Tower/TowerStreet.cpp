/*
 * Paints what surrounds the tower, split into sky, neighbouring houses, paving and street life so
 * that a caller can layer them. Every position is a fixed place on the canvas or is computed from
 * the frame's time, so clouds, twinkling stars and the passer-by need no stored state. Within each
 * part the order of calls is the order of depth, with later things covering earlier ones.
 */
#include "Presentation/Tower/TowerStreet.h"

#include <array>

#include "Presentation/PixelMath.h"
#include "Presentation/Tower/TowerCanvas.h"
#include "Presentation/Tower/TowerFigures.h"
#include "Presentation/Tower/TowerFrame.h"
#include "Presentation/Tower/TowerPalette.h"
#include "Presentation/Tower/TowerProps.h"

namespace Quorvel::Presentation::Tower {
namespace {

// Used both for the top band and for the disc that cuts the moon. The cut stays invisible because
// the moon lies wholly in that band, above row 61 where the dithering starts.
constexpr Color32 Zenith = C(29, 30, 57);

/// The sky is flat bands, whose last rows are dithered towards the next.
void SkyBands(TowerCanvas& canvas) {
    struct Band {
        int top;
        int ditherTop;
        int bottom;
        Color32 color;
    };
    constexpr std::array<Band, 4> Bands{{
        {0, 61, 82, Zenith},
        {82, 157, 176, C(36, 36, 65)},
        {176, 265, 286, C(41, 45, 70)},
        {286, TowerCanvas::Height, TowerCanvas::Height, C(57, 45, 73)},
    }};
    // Each band's bottom is the next one's top, so there are no gaps. The last band starts its
    // dithering at the canvas height, so its loop never runs.
    for (const Band& band : Bands) {
        canvas.Rect(0, band.top, TowerCanvas::Width, band.bottom - band.top, band.color);
        const Color32 speck = C(band.color.r + 3, band.color.g + 3, band.color.b + 4);
        for (int y = band.ditherTop; y < band.bottom; ++y) {
            // Specks are four pixels apart and shift by two on odd rows, which covers a quarter of
            // the pixels in a staggered pattern.
            for (int x = 2 * (y % 2); x < TowerCanvas::Width; x += 4) canvas.P(x, y, speck);
        }
    }
}

void Stars(TowerCanvas& canvas, const TowerFrame& frame) {
    constexpr int Seed = 1579902326;
    for (int star = 0; star < 55; ++star) {
        // The seed and the inputs are the same in every frame, so the stars keep their places.
        const int x = Hash(9 * star + 13, Seed) % 371 + 6;
        const int y = Hash(31 * star, Seed) % 263 + 8;
        const bool behindTower = y >= 68 && x >= 49 && x < 342;
        if (behindTower) continue;
        if (star % 9 == 0) canvas.Diamond(x, y, 1, Lavender);
        // Each star glows for one step in seven, about 1.4 seconds out of 10, and adding its
        // number spreads the moments out. Star 5 lights up at step 2, because 2 + 5 = 7.
        canvas.P(x, y, (frame.Steps(0.7f) + star) % 7 == 0 ? GoldLight : Stone);
    }
}

void Moon(TowerCanvas& canvas) {
    canvas.Circle(323, 36, 14, C(73, 65, 96));
    canvas.Circle(323, 36, 11, GoldLight);
    // A disc of sky cuts the crescent, and two small stars keep it company.
    canvas.Circle(328, 31, 10, Zenith);
    canvas.P(312, 43, Cream);
    canvas.P(315, 46, Cream);
}

void LeftHouse(TowerCanvas& canvas) {
    constexpr Color32 Wall = C(35, 34, 57);
    canvas.Rect(0, 248, 49, 168, Wall);
    // Gable and chimney.
    for (int row = 0; row <= 26; ++row) canvas.Rect(27 - row, 221 + row, 2 * row - 6, 1, C(40, 35, 60));
    canvas.Rect(6, 199, 8, 38, Wall);
    // Windows.
    canvas.Rect(10, 267, 8, 15, C(83, 67, 80));
    canvas.Line(14, 266, 14, 282, Wall);
    canvas.Rect(29, 302, 8, 15, C(64, 60, 77));
}

void RightHouse(TowerCanvas& canvas) {
    constexpr Color32 Wall = C(37, 33, 57);
    constexpr Color32 DarkWindow = C(66, 56, 76);
    canvas.Rect(338, 216, 46, 202, Wall);
    // Gable and chimney.
    for (int row = 0; row <= 28; ++row) canvas.Rect(362 - row, 189 + row, 2 * row, 1, C(42, 36, 63));
    canvas.Rect(369, 178, 8, 26, Wall);
    // Someone is still up on the middle floor.
    for (const int y : {245, 296, 347}) {
        canvas.Rect(348, y, 9, 17, DarkWindow);
        canvas.Rect(369, y, 8, 17, y == 296 ? C(141, 98, 81) : DarkWindow);
    }
}

void NeighbouringIvy(TowerCanvas& canvas) {
    constexpr Color32 Leaves = C(46, 79, 73);
    // Even clusters climb the left house and odd ones the right, so on either side they are 16
    // rows apart. The stems are 16 tall and therefore join up without a gap.
    for (int cluster = 0; cluster <= 16; ++cluster) {
        const int x = cluster % 2 == 0 ? 38 + cluster % 9 : 335 + cluster % 10;
        const int y = 282 + 8 * cluster;
        canvas.Rect(x, y - 8, 3, 16, C(38, 67, 66));
        canvas.Rect(x - 4, y - 6, 5, 3, Leaves);
        canvas.Rect(x + 2, y, 5, 3, Leaves);
    }
}

void FlowerCart(TowerCanvas& canvas) {
    canvas.Rect(117, 416, 38, 12, C(68, 51, 67));
    canvas.Rect(119, 417, 34, 8, WoodDark);
    canvas.Rect(122, 418, 28, 6, Rose);
    canvas.Rect(126, 420, 20, 1, Pink);
}

void PasserBy(TowerCanvas& canvas, const TowerFrame& frame) {
    // Walks 9 pixels a second from -40 to 449 and begins again after about 54 seconds. The figure
    // is painted only from -15 to 398, so the street is free of it for some 8 seconds between two
    // walks.
    const int x = frame.Steps(9) % 490 - 40;
    if (x >= -15 && x <= 398) Wizard(canvas, frame, x, 442, {.coat = Mauve, .moving = true});
}

void Vendor(TowerCanvas& canvas, const TowerFrame& frame) {
    Wizard(canvas, frame, 271, 430, {.coat = C(173, 104, 100), .skin = 1});
    // The sign.
    canvas.Rect(284, 422, 7, 7, WoodLight);
    canvas.Rect(286, 420, 3, 3, Gold);
}

void StreetLamp(TowerCanvas& canvas) {
    canvas.Rect(10, 364, 3, 68, Ink);
    canvas.Rect(8, 429, 7, 3, Stone);
    canvas.Line(11, 364, 22, 364, Stone);
    // The arm drops to (22, 370), the very point the lantern hangs from, so the two must move
    // together.
    canvas.Line(22, 364, 22, 370, Stone);
    Lantern(canvas, 22, 370);
}

void Puddles(TowerCanvas& canvas) {
    canvas.Rect(62, 448, 38, 2, C(65, 62, 84));
    canvas.Rect(67, 450, 24, 1, C(70, 68, 89));
    canvas.Rect(282, 460, 54, 2, C(66, 59, 82));
    canvas.Rect(292, 462, 32, 1, C(70, 62, 85));
}

void Weeds(TowerCanvas& canvas) {
    canvas.P(104, 433, Gold);
    canvas.Rect(170, 455, 3, 1, Leaf);
    canvas.P(171, 454, Green);
    canvas.Rect(239, 439, 3, 1, Leaf);
    canvas.P(240, 438, Green);
}

}  // namespace

void Sky(TowerCanvas& canvas, const TowerFrame& frame) {
    SkyBands(canvas);
    Stars(canvas, frame);
    Moon(canvas);
    // Clouds follow the moon so that they can pass in front of it. This one takes about 573
    // seconds for its 430 positions, starting at x = -20, while the next drifts between 212 and
    // 311.
    canvas.Cloud(frame.Steps(0.75f) % 430 - 20, 54, C(46, 42, 72));
    canvas.Cloud(frame.Steps(0.3f) % 100 + 212, 14, C(39, 38, 66));
}

void Skyline(TowerCanvas& canvas) {
    LeftHouse(canvas);
    RightHouse(canvas);
    NeighbouringIvy(canvas);
}

void StreetBack(TowerCanvas& canvas) {
    // Ground and kerb.
    canvas.Rect(0, 413, TowerCanvas::Width, 67, C(45, 39, 59));
    canvas.Rect(0, 416, TowerCanvas::Width, 2, C(80, 60, 78));
    // Cobbles.
    for (int y = 423; y <= 478; y += 11) {
        // The remainder of y by 3 gives each course a start of 0, -16 or -8, so the joints of
        // neighbouring courses don't line up. Starting left of the canvas keeps its edge paved.
        for (int x = -8 * (y % 3); x < TowerCanvas::Width; x += 24) {
            // The tint comes from the stone's place, so it varies across the street but doesn't
            // flicker between frames. At (0, 423) the sum is 823, which adds 4 to both red and
            // green.
            const int shade = x + y + 400;
            canvas.Rect(x, y, 22, 8, C(50 + shade % 9, 43 + shade % 7, 65));
            canvas.Rect(x + 2, y, 17, 1, C(68, 53, 74));
        }
    }
    // Plinth.
    canvas.Rect(49, 410, 289, 9, Ink);
    canvas.Rect(53, 410, 281, 3, StoneLight);
    canvas.Rect(56, 413, 275, 4, Stone);
}

void StreetFront(TowerCanvas& canvas, const TowerFrame& frame) {
    Barrel(canvas, 33, 416);
    Barrel(canvas, 348, 417);
    Herb(canvas, frame, 20, 419, 2, false);
    Herb(canvas, frame, 361, 420, 3, false);
    FlowerCart(canvas);
    PasserBy(canvas, frame);
    Vendor(canvas, frame);
    Cat(canvas, 306, 430);
    StreetLamp(canvas);
    Puddles(canvas);
    Weeds(canvas);
    // A glint of about 0.6 seconds, repeated every 3.5 seconds.
    if (frame.Steps(1.7f) % 6 == 0) canvas.Star(343, 431, Gold);
}

}  // namespace Quorvel::Presentation::Tower
