/*
 * Draws the processing line as a bench with a belt, two vats, a bottling frame and two workers.
 * ProcessingLine paints the bench first and then what stands on it, in fixed coordinates that have
 * to agree between the helpers. The frame's `processing` flag switches between a running line and
 * a still picture, and positions follow from the seconds alone, so nothing is remembered between
 * frames.
 */
#include "Presentation/SingleFloor/ProcessingLine.h"

#include "Presentation/Canvas.h"
#include "Presentation/Frame.h"
#include "Presentation/Goods.h"
#include "Presentation/Palette.h"
#include "Presentation/PixelMath.h"
#include "Presentation/Tools.h"
#include "Presentation/Workers.h"

namespace Quorvel::Presentation {
namespace {

// The plots take 0 to 5 in the single floor's numbering, so the line comes next.
constexpr int ProcessingStation = 6;

void LongBench(Canvas& canvas) {
    // Shadow, top and front.
    canvas.Rect(171, 229, 373, 56, C(68, 80, 84));
    canvas.Rect(174, 226, 368, 53, Ink);
    canvas.Rect(177, 229, 362, 45, WoodDark);
    canvas.Rect(177, 262, 362, 14, Wood);
    canvas.Rect(179, 263, 358, 2, WoodLight);
    // Feet and rail.
    canvas.Rect(181, 276, 7, 9, Deep);
    canvas.Rect(524, 276, 7, 9, Deep);
    canvas.Rect(176, 257, 365, 6, Steel);
    canvas.Rect(178, 257, 361, 1, SteelLight);
}

void Belt(Canvas& canvas, const Frame& frame) {
    canvas.Rect(267, 238, 249, 16, Deep);
    canvas.Rect(269, 240, 245, 11, C(75, 103, 105));
    // Slats.
    const int travel = frame.processing ? Trunc(12 * frame.Seconds()) % 12 : 0;
    for (int x = 270 + travel; x <= 500; x += 12) canvas.Rect(x, 241, 1, 9, Steel);
    // Rollers.
    for (int x = 275; x <= 515; x += 24) {
        canvas.Circle(x, 252, 3, Deep);
        canvas.P(x, 252, SteelLight);
    }
}

void Gantry(Canvas& canvas) {
    canvas.Rect(243, 215, 5, 25, WoodDark);
    canvas.Rect(244, 216, 2, 23, Gold);
    canvas.Rect(246, 215, 67, 4, WoodDark);
    canvas.Rect(247, 216, 64, 1, Gold);
    // Gem.
    canvas.Circle(277, 216, 5, Rose);
    canvas.Circle(277, 216, 2, Gold);
    canvas.P(277, 216, White);
}

void BottlingFrame(Canvas& canvas) {
    // Left post, beam and right post.
    canvas.Rect(393, 208, 9, 38, Ink);
    canvas.Rect(395, 210, 5, 34, Steel);
    canvas.Rect(391, 206, 63, 8, Deep);
    canvas.Rect(394, 207, 58, 4, SteelLight);
    canvas.Rect(445, 211, 7, 34, Ink);
    canvas.Rect(447, 213, 3, 29, Steel);
    for (const int nozzle : {406, 425}) {
        canvas.Rect(nozzle, 212, 5, 13, Gold);
        canvas.Rect(nozzle - 2, 225, 9, 3, WoodDark);
    }
}

void BottlesOnBelt(Canvas& canvas, const Frame& frame) {
    // The first bottle runs from 366 to 496 and starts again. On a stopped line it waits at 366 +
    // 48 = 414, between the two nozzles.
    const int travel = frame.processing ? Trunc(17 * frame.Seconds()) % 131 : 48;
    Bottle(canvas, 366 + travel, 233, Pink);
    if (!frame.processing) return;
    // The second bottle has its own shorter loop, from 376 to 494. It starts at 419 and returns to
    // 376 when `travel` reaches 76, so the two do not wrap together.
    Bottle(canvas, 376 + (travel + 43) % 119, 233, Teal);
    // Drips from the nozzles, and a spark over the first vat.
    canvas.Rect(408, 228, 1, 5, Pink);
    canvas.Rect(427, 228, 1, 5, Mint);
    canvas.Spark(236, 213 - Trunc(9 * frame.Seconds()) % 13, Cream);
}

void PackingEnd(Canvas& canvas) {
    // The output shelf.
    canvas.Rect(474, 222, 35, 3, Cream);
    canvas.Rect(479, 218, 29, 3, Gold);
    canvas.Rect(484, 216, 22, 2, Cream);
    // A box.
    canvas.Rect(520, 233, 13, 13, WoodLight);
    canvas.Rect(521, 235, 11, 9, Wood);
    canvas.Rect(526, 233, 2, 13, Cream);
    // A stool.
    canvas.Rect(506, 217, 5, 11, WoodDark);
    canvas.Rect(503, 225, 11, 4, Ink);
}

void StatusPanel(Canvas& canvas, bool brewing) {
    canvas.Rect(289, 266, 38, 9, Deep);
    canvas.Rect(292, 268, 17, 4, C(42, 76, 70));
    // The bar has just two lengths and measures nothing: 15 pixels while brewing, 4 at rest.
    canvas.Rect(293, 269, brewing ? 15 : 4, 2, Mint);
    canvas.Circle(317, 270, 2, brewing ? Gold : Wood);
}

}  // namespace

void ProcessingLine(Canvas& canvas, const Frame& frame) {
    const bool brewing = frame.processing;
    // The frame has the same numbers as `ProcessingRegion`, so a change to one needs the other.
    // The bench is painted afterwards and covers the inside.
    if (frame.selected == ProcessingStation) canvas.Selection(164, 202, 390, 88, LightGold);
    LongBench(canvas);
    Belt(canvas, frame);
    Vat(canvas, frame, 224, 256, Pink, brewing);
    Vat(canvas, frame, 326, 256, Teal, brewing);
    Gantry(canvas);
    BottlingFrame(canvas);
    // After the frame, so that the bottles pass in front of its posts.
    BottlesOnBelt(canvas, frame);
    PackingEnd(canvas);
    Worker(canvas, frame, 368, 235, {.coat = Lilac, .walk = brewing});
    Worker(canvas, frame, 526, 227, {.coat = Teal, .skin = 1, .walk = brewing});
    StatusPanel(canvas, brewing);
}

}  // namespace Quorvel::Presentation
