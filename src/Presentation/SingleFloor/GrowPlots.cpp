/*
 * Draws one producer of the single floor, either as a planted box under a lamp or as an outlined
 * site with a signpost. GrowPlot moves the canvas along the row and then calls helpers whose
 * coordinates all belong to the first plot. The plot number also serves as recipe, colour and
 * progress index, so these have to keep the same order.
 */
#include "Presentation/SingleFloor/GrowPlots.h"

#include "Presentation/Canvas.h"
#include "Presentation/Frame.h"
#include "Presentation/Palette.h"
#include "Presentation/PixelMath.h"
#include "Presentation/Plants.h"

namespace Quorvel::Presentation {
namespace {

// Must equal the distance between neighbours in `ProducerRegions` (34, 142, 250 and so on), or the
// drawings drift away from their regions.
constexpr int PlotPitch = 108;

void DashedOutline(Canvas& canvas, int left, int top, int right, int bottom) {
    constexpr Color32 Chalk = C(130, 150, 132);
    // Dashes of five pixels with gaps of four. The loop limits only where a dash starts: from 41
    // to 126 the last one starts at 122 and covers 122 to 126, which closes the corner.
    for (int x = left; x < right; x += 9) {
        canvas.Rect(x, top, 5, 1, Chalk);
        canvas.Rect(x, bottom, 5, 1, Chalk);
    }
    for (int y = top; y < bottom; y += 9) {
        canvas.Rect(left, y, 1, 5, Chalk);
        canvas.Rect(right, y, 1, 5, Chalk);
    }
}

void LockedSignpost(Canvas& canvas, int x, int y) {
    // Post and board.
    canvas.Rect(x + 45, y + 40, 4, 32, WoodDark);
    canvas.Rect(x + 43, y + 39, 4, 33, WoodLight);
    canvas.Rect(x + 32, y + 31, 29, 27, Ink);
    canvas.Rect(x + 34, y + 33, 25, 23, Wood);
    canvas.Rect(x + 36, y + 35, 21, 19, Cream);
    // Padlock.
    canvas.Rect(x + 43, y + 38, 7, 8, Steel);
    canvas.Rect(x + 45, y + 40, 3, 6, Cream);
    canvas.Rect(x + 40, y + 44, 13, 8, Steel);
    canvas.P(x + 46, y + 47, Deep);
}

void FuturePlot(Canvas& canvas, int x, int y, int plot) {
    DashedOutline(canvas, x + 7, y + 29, x + 92, y + 95);
    // A bench of loose planks.
    canvas.Rect(x + 25, y + 83, 41, 5, WoodDark);
    canvas.Rect(x + 28, y + 79, 37, 4, Wood);
    canvas.Rect(x + 31, y + 75, 40, 4, WoodLight);
    canvas.Rect(x + 24, y + 84, 3, 9, Wood);
    canvas.Rect(x + 64, y + 80, 3, 10, Wood);
    LockedSignpost(canvas, x, y);
    // A seed sack, labelled with what will grow here.
    canvas.Rect(x + 73, y + 75, 10, 13, C(143, 136, 105));
    canvas.Rect(x + 75, y + 72, 6, 4, C(168, 158, 119));
    canvas.Rect(x + 76, y + 79, 4, 4, Darken(PlotColor(plot), 12));
}

void Planter(Canvas& canvas) {
    // Shadow and box.
    canvas.Rect(41, 91, 87, 61, C(69, 82, 78));
    canvas.Rect(39, 86, 89, 58, Ink);
    canvas.Rect(41, 86, 85, 49, WoodLight);
    canvas.Rect(44, 89, 79, 42, WoodDark);
    // Soil.
    canvas.Rect(46, 91, 75, 38, C(83, 65, 60));
    for (int row = 0; row < 3; ++row) {
        for (int clod = 0; clod < 7; ++clod) canvas.P(49 + 10 * clod, 97 + 12 * row, C(109, 80, 64));
    }
    // The slatted front.
    canvas.Rect(41, 134, 85, 11, Wood);
    canvas.Rect(42, 135, 83, 2, WoodLight);
    for (int slat = 0; slat < 6; ++slat) canvas.Rect(53 + 13 * slat, 137, 1, 7, WoodDark);
    // Rim and feet.
    canvas.Rect(38, 130, 91, 5, WoodLight);
    canvas.Rect(39, 130, 89, 1, Cream);
    canvas.Rect(42, 144, 6, 6, WoodDark);
    canvas.Rect(117, 144, 6, 6, WoodDark);
}

void GrowLight(Canvas& canvas, Color32 accent) {
    // Posts, bar and tube.
    canvas.Rect(43, 70, 3, 18, Steel);
    canvas.Rect(117, 70, 3, 18, Steel);
    canvas.Rect(41, 68, 81, 4, Deep);
    canvas.Rect(43, 68, 77, 2, SteelLight);
    canvas.Rect(49, 72, 65, 2, Lighten(accent, 28));
    // Its button.
    canvas.Rect(38, 147, 7, 7, Deep);
    canvas.Rect(39, 148, 5, 5, Teal);
    canvas.P(41, 150, White);
}

void Crop(Canvas& canvas, const Frame& frame, int plot) {
    const bool growing = frame.Progress(plot) > 0.0001;
    // The plot number shifts the sway, so neighbouring plots do not move in step. A plot without
    // progress stands still.
    const int sway = growing ? SinOffset(1.5, 1.6 * frame.Seconds() + plot) : 0;
    for (int row = 0; row < 2; ++row) {
        for (int plant = 0; plant < 4; ++plant) Plant(canvas, 54 + 20 * plant, 106 + 19 * row, plot, sway);
    }
    if (!growing) return;
    // A rising spark, and the lit indicator.
    const int rise = Trunc(6 * frame.Seconds() + 8 * plot) % 32;
    // The remainder applies to 7 * plot, not to the sum. For plots 0 to 5 it changes nothing, and
    // the spark stands between 62 and 97.
    canvas.Spark(62 + 7 * plot % 46, 110 - rise, Lighten(PlotColor(plot), 32));
    canvas.Rect(125, 89, 2, 3, Mint);
}

void GrowthBar(Canvas& canvas, double progress, Color32 accent) {
    canvas.Rect(98, 137, 19, 6, Deep);
    // The fill is at most 17 by 4 pixels in a track of 19 by 6, which leaves a border of one
    // pixel. Without progress only the empty track is drawn.
    if (progress > 0) canvas.Rect(99, 138, BarLength(progress, 17), 4, accent);
}

}  // namespace

void GrowPlot(Canvas& canvas, const Frame& frame, int plot) {
    // Every plot is the first one, moved along the row.
    canvas.Shift(PlotPitch * plot, 0, [&] {
        if (plot == frame.selected) canvas.Selection(34, 57, 100, 114, LightGold);
        // The return leaves only the lambda. A locked plot can still show as selected, because the
        // selection is drawn before this test.
        if (!frame.RecipeOpen(plot)) return FuturePlot(canvas, 34, 52, plot);
        Planter(canvas);
        GrowLight(canvas, PlotColor(plot));
        Crop(canvas, frame, plot);
        GrowthBar(canvas, frame.Progress(plot), PlotColor(plot));
    });
}

}  // namespace Quorvel::Presentation
