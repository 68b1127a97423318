/*
 * Draws the shop's counter and the people around it in fixed coordinates, so a caller that wants
 * them elsewhere has to shift the canvas. RetailCounter works from the keeper behind the counter
 * to the rope in front, and Customers adds the queue, browsers, plants and cat. Stock fill decides
 * which display cases hold bottles. The frame's selling flag sends up the coin and gives the
 * strolling customer a parcel.
 */
#include "Presentation/SalesCounter.h"

#include <array>

#include "Presentation/Canvas.h"
#include "Presentation/CounterKeeper.h"
#include "Presentation/Frame.h"
#include "Presentation/Furniture.h"
#include "Presentation/Goods.h"
#include "Presentation/Palette.h"
#include "Presentation/PixelMath.h"
#include "Presentation/Plants.h"
#include "Presentation/Workers.h"

namespace Quorvel::Presentation {
namespace {

void CounterBody(Canvas& canvas) {
    canvas.Rect(167, 335, 380, 28, Deep);
    canvas.Rect(170, 338, 374, 23, Wood);
    canvas.Rect(173, 341, 369, 18, WoodDark);
    for (int panel = 178; panel <= 529; panel += 39) {
        canvas.Rect(panel, 343, 33, 14, Wood);
        canvas.Rect(panel + 1, 344, 31, 1, WoodLight);
        for (const int stud : {panel + 3, panel + 29}) canvas.P(stud, 355, Gold);
    }
    // The top.
    canvas.Rect(164, 329, 386, 10, Ink);
    canvas.Rect(166, 329, 382, 7, WoodLight);
    canvas.Rect(168, 330, 378, 2, Cream);
    canvas.Rect(169, 336, 376, 1, Wood);
}

/// The cases fill from the left as the stock grows.
void DisplayCases(Canvas& canvas, double stockFill) {
    struct Pair {
        Color32 left;
        Color32 right;
    };
    constexpr std::array<Pair, 3> Bottles{{{Pink, Teal}, {Teal, Gold}, {Lilac, Pink}}};
    for (int i = 0; i < std::ssize(Bottles); ++i) {
        const int x = 222 + 70 * i;
        // Glass, base, bar and glint.
        canvas.Rect(x - 38, 309, 56, 21, Deep);
        canvas.Rect(x - 36, 311, 52, 18, C(100, 139, 138));
        canvas.Rect(x - 35, 312, 49, 4, C(140, 169, 154));
        canvas.Rect(x - 36, 326, 52, 3, Wood);
        canvas.Rect(x - 12, 311, 1, 18, Cream);
        canvas.Line(x - 34, 314, x - 28, 320, SteelLight);
        // Each case holds both its bottles or none. The limits are 0, 0.12 and 0.24, and the fill
        // has to exceed them: an empty stock shows no bottles, 0.2 fills two cases and 0.25 all
        // three.
        if (stockFill > 0.12 * i) {
            Bottle(canvas, x - 25, 317, Bottles[i].left);
            Bottle(canvas, x, 317, Bottles[i].right);
        }
        // The foot.
        canvas.Rect(x - 20, 332, 21, 4, Deep);
        canvas.Rect(x - 18, 333, 17, 2, Gold);
    }
}

void Till(Canvas& canvas) {
    canvas.Rect(428, 314, 35, 15, Ink);
    canvas.Rect(430, 316, 31, 12, Gold);
    canvas.Rect(433, 317, 25, 5, Deep);
    canvas.Rect(435, 318, 17, 3, Mint);
    for (int key = 433; key <= 453; key += 5) canvas.Rect(key, 324, 3, 2, Cream);
}

void WrappingCorner(Canvas& canvas) {
    // Paper.
    canvas.Rect(482, 325, 22, 3, Cream);
    canvas.Rect(486, 322, 18, 3, White);
    // A basket and its handle.
    canvas.Rect(517, 312, 19, 17, WoodLight);
    canvas.Rect(520, 311, 13, 3, Wood);
    for (const int side : {522, 530}) canvas.Rect(side, 306, 2, 7, WoodDark);
    canvas.Rect(523, 305, 8, 2, WoodDark);
}

void RisingCoin(Canvas& canvas, const Frame& frame) {
    // The coin climbs from 0 to 20 pixels and starts over. At time 1 it has risen 11 and has no
    // spark yet, and at time 2 it is back at 22 % 21 = 1. The spark joins it from 12 up.
    const int rise = Trunc(11 * frame.time) % 21;
    Coin(canvas, 455, 305 - rise);
    if (rise > 11) canvas.Spark(463, 305 - rise, Gold);
}

// Built upwards from the foot: `bottom` is the centre of the base, and the knob ends 16 pixels
// above it.
void Post(Canvas& canvas, int x, int bottom) {
    canvas.Rect(x - 2, bottom - 12, 4, 12, WoodDark);
    canvas.Rect(x - 1, bottom - 11, 2, 10, Gold);
    canvas.Circle(x, bottom - 13, 3, LightGold);
    canvas.Ellipse(x, bottom, 5, 2, WoodDark);
}

void QueueRope(Canvas& canvas) {
    // The runner.
    canvas.Rect(407, 365, 127, 19, C(98, 68, 93));
    canvas.Rect(410, 366, 121, 16, Rose);
    canvas.Rect(414, 368, 113, 1, Pink);
    canvas.Rect(414, 380, 113, 1, WoodLight);
    // A pair of posts at either end, roped together.
    for (const int x : {397, 547}) {
        Post(canvas, x, 366);
        Post(canvas, x, 385);
    }
    // Each rope runs from the back post to the front one, so its ends must move along with the
    // posts.
    for (const int rope : {398, 547}) canvas.Line(rope, 364, rope, 380, Gold);
}

}  // namespace

void RetailCounter(Canvas& canvas, const Frame& frame) {
    // A customised keeper is drawn in two parts around the counter. The body comes first so that
    // the counter hides its lower half, and the hands come after the display cases so that nothing
    // on the counter covers them. The plain worker is drawn in one go, behind the counter.
    const bool ownKeeper = frame.style.customizationEnabled;
    if (ownKeeper) {
        DrawCustomizedCounterManager(canvas, frame);
    } else {
        Worker(canvas, frame, 463, 337, {.coat = Rose, .walk = frame.selling});
    }
    CounterBody(canvas);
    DisplayCases(canvas, frame.stockFill);
    Till(canvas);
    WrappingCorner(canvas);
    if (ownKeeper) DrawCustomizedCounterHands(canvas, frame);
    if (frame.selling) RisingCoin(canvas, frame);
    QueueRope(canvas);
}

void Customers(Canvas& canvas, const Frame& frame) {
    constexpr Route Stroll{.from = 188, .to = 379, .leg = 6, .phase = 1.5};
    // The queue.
    Worker(canvas, frame, 448, 371, {.coat = Blue, .skin = 1});
    Worker(canvas, frame, 480, 384, {.coat = Purple});
    Worker(canvas, frame, 512, 397, {.coat = C(185, 116, 90), .skin = 1});
    // Browsers.
    Walker(canvas, frame, Stroll, 382, Teal, 0, frame.selling ? Carrying::Parcel : Carrying::Nothing);
    Worker(canvas, frame, 609, 365, {.coat = C(143, 149, 101), .skin = 1});
    Worker(canvas, frame, 81, 362, {.coat = Blue});

    PotPlant(canvas, 41, 365);
    PotPlant(canvas, 673, 365);
    Cat(canvas, 582, 358);
}

}  // namespace Quorvel::Presentation
