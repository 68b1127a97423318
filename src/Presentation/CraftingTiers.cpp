/*
 * Furnishes a crafting room according to its level. The level is turned into a number of tiers,
 * and that many entries from the room's row in the Equipment table are run in order, each painting
 * over the ones before. Specialization props follow on top. The helpers at the start are machines
 * sized by their arguments; the functions after them place those machines at fixed coordinates for
 * one room and one tier.
 */
#include "Presentation/CraftingTiers.h"

#include <algorithm>
#include <array>

#include "Presentation/Canvas.h"
#include "Presentation/CraftingStyles.h"
#include "Presentation/Frame.h"
#include "Presentation/Goods.h"
#include "Presentation/Palette.h"
#include "Presentation/Tools.h"

namespace Quorvel::Presentation {
namespace {

/// The crafting level at which each tier from 1 on appears.
constexpr std::array TierLevels{10, 25, 50, 100};

// Machines that several rooms use.

void Gear(Canvas& canvas, int x, int y, int r, Color32 metal) {
    // Three discs leave a metal ring between r - 3 and r - 8, so r should be at least 8. For the
    // smallest gears, with r = 9, the dark centre shrinks to a radius of 1 and disappears under
    // the hub.
    canvas.Circle(x, y, r, Deep);
    canvas.Circle(x, y, r - 3, metal);
    canvas.Circle(x, y, r - 8, Deep);
    // Four teeth.
    for (const int side : {-r, r}) {
        // Both coordinates of `side` are used in one pass: -r gives the upper and left teeth, r
        // the lower and right ones.
        canvas.Rect(x - 3, y + side - 2, 7, 5, metal);
        canvas.Rect(x + side - 2, y - 3, 5, 7, metal);
    }
    // Hub and spokes.
    canvas.Circle(x, y, 3, Gold);
    canvas.Line(x - r + 5, y, x + r - 5, y, metal);
    canvas.Line(x, y - r + 5, x, y + r - 5, metal);
}

void Gantry(Canvas& canvas, int x, int y, int w, int h, Color32 metal) {
    // Legs.
    canvas.Rect(x, y, 9, h, Deep);
    canvas.Rect(x + w - 9, y, 9, h, Deep);
    // The metal strips are inset 2 pixels from the outer edge of either leg, so the legs mirror
    // each other. The beam comes afterwards and covers their tops.
    canvas.Rect(x + 2, y + 3, 4, h - 3, metal);
    canvas.Rect(x + w - 6, y + 3, 4, h - 3, metal);
    // The riveted beam.
    canvas.Rect(x, y, w, 9, Deep);
    canvas.Rect(x + 2, y + 2, w - 4, 4, metal);
    // Rivets start 13 in from the left and stop short of the right leg. A gantry 178 wide gets
    // eight, at x + 13 to x + 153.
    for (int rivet = x + 13; rivet < x + w - 12; rivet += 20) canvas.P(rivet, y + 3, Cream);
}

void DistilleryColumn(Canvas& canvas, int x, int y, int h, Color32 fluid) {
    canvas.Rect(x - 9, y, 19, h, Deep);
    canvas.Rect(x - 6, y + 3, 13, h - 6, fluid);
    canvas.Rect(x - 5, y + 5, 3, h - 10, Cream);
    // Bands follow every 15 pixels and stop above the base: a height of 72 gives four, at y + 7,
    // 22, 37 and 52.
    for (int band = y + 7; band < y + h - 5; band += 15) canvas.Rect(x - 12, band, 25, 4, Gold);
    // Cap and base.
    canvas.Rect(x - 12, y - 4, 25, 7, Steel);
    canvas.Rect(x - 13, y + h - 2, 27, 6, WoodDark);
}

void PowerPylon(Canvas& canvas, int x, int y, int h, Color32 glow) {
    // The column, with its glowing core.
    canvas.Rect(x - 9, y + 13, 19, h - 13, Deep);
    canvas.Rect(x - 5, y + 16, 11, h - 18, Steel);
    // The core is 24 shorter than the pylon, so h has to be greater than that. A height of 35
    // leaves a core of 11, one of 59 a core of 35.
    canvas.Rect(x - 2, y + 19, 5, h - 24, glow);
    // Foot and crown.
    canvas.Rect(x - 13, y + h - 5, 27, 7, Gold);
    // Centred at y + 6 with a radius of 13, the crystal rises above y and hides the top of the
    // column.
    canvas.Crystal(x, y + 6, 13, glow);
    canvas.P(x - 3, y + 1, Cream);
}

// Potions.

void CopperStirrer(Canvas& canvas, int x, int y, int h) {
    // Shaft and arm.
    canvas.Rect(x - 4, y, 8, h, Deep);
    canvas.Rect(x - 2, y + 2, 4, h - 2, Gold);
    canvas.Rect(x - 4, y, 37, 6, WoodDark);
    canvas.Rect(x - 2, y + 1, 33, 3, Gold);
    // The paddle.
    canvas.Rect(x + 27, y + 4, 3, 33, SteelLight);
    canvas.Rect(x + 21, y + 33, 16, 4, Steel);
    Gear(canvas, x, y + 9, 9, Gold);
}

void BottleRack(Canvas& canvas, int x, int y, int count) {
    // The board grows by 15 for each bottle, matching their spacing: three bottles need 49 pixels.
    canvas.Rect(x - 3, y + 12, 15 * count + 4, 5, WoodLight);
    for (int i = 0; i < count; ++i) Bottle(canvas, x + 15 * i, y + 1, Alternate(i, Pink, Teal));
}

void StirrerAndRack(Canvas& canvas) {
    CopperStirrer(canvas, 229, 227, 42);
    BottleRack(canvas, 468, 235, 3);
}

void Distillery(Canvas& canvas) {
    DistilleryColumn(canvas, 198, 218, 72, Pink);
    DistilleryColumn(canvas, 518, 218, 72, Teal);
}

void DripRail(Canvas& canvas) {
    canvas.Rect(301, 215, 91, 8, Deep);
    canvas.Rect(304, 217, 85, 4, Gold);
    // Pipes start one row inside the rail so that no gap shows. The nozzles are twice as wide and
    // start 2 further left, which centres them.
    for (int pipe = 0; pipe < 4; ++pipe) {
        canvas.Rect(311 + 21 * pipe, 222, 4, 24, SteelLight);
        canvas.Rect(309 + 21 * pipe, 244, 8, 3, WoodDark);
    }
}

void CatalystGantry(Canvas& canvas) {
    Gantry(canvas, 192, 209, 338, 81, Gold);
    for (int i = 0; i < 4; ++i) canvas.Crystal(249 + 73 * i, 224, 10, Alternate(i, Pink, Mint));
    // The control panel.
    canvas.Rect(320, 282, 61, 12, Deep);
    canvas.Rect(323, 285, 55, 6, Mint);
}

// Scrolls.

void SecondQuill(Canvas& canvas) {
    Quill(canvas, 236, 214, 0);
    InkBottle(canvas, 235, 217);
    ScrollSheet(canvas, 257, 191, 41, 14);
}

void GildedPress(Canvas& canvas) {
    canvas.Rect(426, 182, 79, 9, Gold);
    // The legs begin where the top beam ends, at 182 + 9 = 191. They leave 435 to 496 free, and
    // the crosshead fits between them at 436 with a width of 59.
    for (const int leg : {429, 496}) canvas.Rect(leg, 191, 6, 55, Deep);
    // Crosshead, platen and paper.
    canvas.Rect(436, 204, 59, 10, SteelLight);
    canvas.Rect(441, 215, 49, 9, WoodLight);
    canvas.Rect(436, 232, 59, 6, Cream);
}

void CopyingFrame(Canvas& canvas) {
    Gantry(canvas, 246, 187, 178, 57, WoodLight);
    OpenBook(canvas, 292, 193, 81, 40, Cream);
    canvas.Crystal(389, 208, 10, Lilac);
}

void ReadingLamps(Canvas& canvas) {
    Gantry(canvas, 203, 183, 312, 93, Gold);
    for (const int rune : {226, 492}) RuneTile(canvas, rune, 197, Lilac);
    for (const int lamp : {251, 321, 391, 461}) {
        canvas.Rect(lamp - 1, 188, 2, 15, Gold);
        canvas.Crystal(lamp, 206, 8, Mint);
    }
}

// Staffs.

void Vice(Canvas& canvas) {
    canvas.Rect(216, 211, 31, 27, Deep);
    canvas.Rect(220, 213, 23, 20, Steel);
    canvas.Rect(230, 204, 4, 27, Gold);
}

void LatheDrive(Canvas& canvas) {
    Gear(canvas, 390, 225, 22, SteelLight);
    canvas.Rect(410, 234, 34, 7, Deep);
}

void OverheadCutter(Canvas& canvas) {
    Gantry(canvas, 228, 191, 266, 79, WoodLight);
    canvas.Rect(288, 202, 106, 7, Deep);
    canvas.Rect(335, 207, 10, 24, SteelLight);
    Gear(canvas, 266, 214, 13, Gold);
}

void RuneBeam(Canvas& canvas) {
    PowerPylon(canvas, 208, 209, 69, Lilac);
    PowerPylon(canvas, 515, 209, 69, Mint);
    // Runs from the centre of one pylon to the centre of the other, x = 208 to 515. Moving a pylon
    // means changing the beam as well.
    canvas.Rect(208, 193, 308, 8, Deep);
    canvas.Rect(211, 195, 302, 3, Gold);
    for (int rune = 0; rune < 5; ++rune) RuneTile(canvas, 241 + 59 * rune, 199, Cream);
}

// Charms.

void FirstPylon(Canvas& canvas) {
    PowerPylon(canvas, 226, 224, 59, Mint);
    WireSpool(canvas, 278, 229, Gold);
}

void BindingRing(Canvas& canvas) {
    // Stands level with the pylon from FirstPylon and has the same height. That one is still on
    // screen because tiers add up, so together they flank the ring.
    PowerPylon(canvas, 497, 224, 59, Lilac);
    canvas.Ellipse(360, 238, 76, 19, Gold);
    canvas.Ellipse(360, 237, 69, 15, Purple);
    Charm(canvas, 360, 238, 14, LightGold);
}

void WardingArch(Canvas& canvas) {
    Gantry(canvas, 209, 189, 302, 93, Gold);
    RuneTile(canvas, 244, 206, Mint);
    RuneTile(canvas, 477, 206, Lilac);
}

void GreatCircle(Canvas& canvas) {
    // Larger than the ellipse of BindingRing and painted later, it covers that ring and the charm
    // in its middle.
    canvas.Ellipse(360, 231, 105, 27, LightGold);
    canvas.Ellipse(360, 230, 98, 23, Purple);
    canvas.Crystal(360, 224, 23, Mint);
    canvas.Crystal(355, 218, 10, Cream);
    for (int rune = 0; rune < 5; ++rune) RuneTile(canvas, 282 + 39 * rune, 201, Lilac);
}

// Crystals.

void LensHoist(Canvas& canvas) {
    // Jib, mast and hanger.
    canvas.Rect(214, 198, 88, 9, Deep);
    canvas.Rect(217, 200, 82, 4, Gold);
    canvas.Rect(214, 204, 9, 51, Deep);
    canvas.Rect(216, 207, 5, 45, SteelLight);
    canvas.Rect(292, 207, 7, 22, Gold);
    // The lens.
    canvas.Circle(295, 234, 13, Deep);
    canvas.Circle(295, 234, 9, SteelLight);
    canvas.Circle(292, 231, 4, Cream);
    // The foot.
    canvas.Rect(209, 253, 21, 6, Gold);
}

void CooledGrinder(Canvas& canvas) {
    Gear(canvas, 445, 248, 22, SteelLight);
    DistilleryColumn(canvas, 212, 225, 61, Blue);
}

void FocusingPylons(Canvas& canvas) {
    for (const int x : {260, 360, 460}) {
        PowerPylon(canvas, x, 207, 35, Blue);
        // The three beams meet at (360, 245). Each starts just below the centre of its pylon's
        // crystal and is drawn after that pylon, in front of it.
        canvas.Line(x, 215, 360, 245, Mint);
    }
}

void Heartstone(Canvas& canvas) {
    Gantry(canvas, 205, 190, 314, 90, SteelLight);
    canvas.Crystal(360, 238, 28, Lilac);
    canvas.Crystal(353, 228, 13, Cream);
    for (int i = 0; i < 5; ++i) canvas.Crystal(240 + 60 * i, 201, 8, Blue);
}

/// What each tier adds, by crafting room. Nothing is ever taken away, so later tiers may cover earlier ones.
constexpr void (*Equipment[CraftingRoomCount][TierLevels.size()])(Canvas&) = {
    {StirrerAndRack, Distillery, DripRail, CatalystGantry}, {SecondQuill, GildedPress, CopyingFrame, ReadingLamps},
    {Vice, LatheDrive, OverheadCutter, RuneBeam},           {FirstPylon, BindingRing, WardingArch, GreatCircle},
    {LensHoist, CooledGrinder, FocusingPylons, Heartstone},
};

}  // namespace

int CraftingVisualTier(int level) {
    // Counts the thresholds reached: level 9 gives 0, level 10 gives 1, level 60 gives 3, and 100
    // or more gives 4. As the thresholds ascend, the count is also the number of leading tiers to
    // draw.
    return static_cast<int>(std::ranges::count_if(TierLevels, [level](int needed) { return level >= needed; }));
}

int VisualTier(const Frame& frame, int room) {
    return CraftingVisualTier(frame.CraftLevel(room));
}

void DrawCraftingUpgrades(Canvas& canvas, const Frame& frame, int room) {
    const int tiers = VisualTier(frame, room);
    // Room and tier index the table directly, and its entries are called without a null check. The
    // room must therefore be a crafting room, and a new tier level needs a function in every row.
    for (int tier = 0; tier < tiers; ++tier) Equipment[room][tier](canvas);
    DrawCraftingStyle(canvas, frame, room);
}

}  // namespace Quorvel::Presentation
