/*
 * Paints the crystal workshop from back to front, since later shapes cover earlier ones, and ends
 * with the front ledge. Two flags worked out at the start steer the helpers. One says whether the
 * first stall's recipe is open and turns grey crystals coloured; the other says whether an open
 * room is crafting and sets the wheel and the two workers going.
 */
#include "Presentation/RoomViews.h"

#include <array>

#include "Core/Stations.h"
#include "Presentation/Bays.h"
#include "Presentation/Canvas.h"
#include "Presentation/CraftingTiers.h"
#include "Presentation/Frame.h"
#include "Presentation/Furniture.h"
#include "Presentation/Palette.h"
#include "Presentation/PixelMath.h"
#include "Presentation/RoomShell.h"
#include "Presentation/Tools.h"
#include "Presentation/Workers.h"

namespace Quorvel::Presentation {
namespace {

constexpr int ProducerStation = Core::StallStation(Crystals, 0);
// The room counts as open when the recipe of its first stall is open, and that recipe's progress
// also lights the sparks over the shelf.
constexpr int OpeningRecipe = Core::StationAt(ProducerStation).recipe;
constexpr int CraftingStation = Core::TeamStationOf(Crystals);

// Takes no state: the bubbles and the gauge's fill are fixed. The bubbles sit 30 apart from y + 39
// to y + 159, five to a tube.
void CrystalCoolingRack(Canvas& canvas, int x, int y) {
    canvas.Rect(x, y, 111, 229, Deep);
    canvas.Rect(x + 4, y + 4, 103, 221, Steel);
    for (const int tube : {x + 12, x + 44, x + 76}) {
        canvas.Rect(tube, y + 22, 23, 165, Deep);
        canvas.Rect(tube + 3, y + 24, 17, 159, Blue);
        canvas.Rect(tube + 4, y + 29, 4, 151, SteelLight);
        // Caps and bubbles.
        canvas.Rect(tube - 2, y + 17, 27, 7, Gold);
        canvas.Rect(tube - 2, y + 183, 27, 7, SteelLight);
        for (int bubble = y + 39; bubble <= y + 159; bubble += 30) canvas.Circle(tube + 12, bubble, 3, Mint);
    }
    // The gauge in the base.
    canvas.Rect(x + 10, y + 202, 92, 12, Deep);
    canvas.Rect(x + 16, y + 206, 56, 4, Mint);
}

/// Three shelves of three crystals on plinths, grey unless `filled`.
void CrystalDisplay(Canvas& canvas, int x, int y, int w, int h, bool filled) {
    constexpr std::array Gems{Pink, Mint, Lilac};
    canvas.Rect(x, y, w, h, Deep);
    canvas.Rect(x + 3, y + 3, w - 6, h - 6, C(77, 92, 111));
    // Shelf heights and crystal spacing are fixed; just the case and the planks follow w and h.
    // The third plinth reaches x + 106 and the third shelf y + 211, so a case much smaller than
    // the present 118 by 230 would no longer hold them.
    for (const int shelf : {y + 62, y + 135, y + 208}) {
        for (int place = 0; place < 3; ++place) {
            const int centre = x + 23 + 35 * place;
            canvas.Crystal(centre, shelf - 18, 12, filled ? Gems[place] : Steel);
            canvas.Rect(centre - 13, shelf - 5, 27, 5, Gold);
        }
        canvas.Rect(x + 5, shelf, w - 10, 4, SteelLight);
    }
}

/// The shelf on the back wall where raw crystals grow.
void CrystalShelf(Canvas& canvas, const Frame& frame, bool open) {
    canvas.Rect(210, 91, 303, 67, Deep);
    canvas.Rect(214, 95, 295, 57, C(68, 91, 111));
    canvas.Rect(218, 99, 287, 45, C(103, 129, 150));
    for (int i = 0; i < 8; ++i) {
        const int x = 235 + 36 * i;
        // Growth runs 0, 1, 2 and repeats: i = 2 gives a crystal of size 16 at row 122, against
        // size 10 at row 132 for i = 0. The shelf board is painted afterwards and hides whatever
        // reaches into it.
        const int growth = i % 3;
        canvas.Crystal(x, 132 - 5 * growth, 10 + 3 * growth, open ? Alternate(i, Blue, Lilac) : Steel);
        canvas.Crystal(x - 10, 141, 5, open ? SteelLight : Steel);
    }
    // Shelf, posts and cornice.
    canvas.Rect(208, 147, 307, 7, SteelLight);
    canvas.Rect(211, 148, 301, 1, Cream);
    for (const int post : {211, 508}) canvas.Rect(post, 81, 4, 65, Steel);
    canvas.Rect(209, 78, 306, 6, Deep);
    canvas.Rect(212, 79, 300, 2, SteelLight);

    if (open && frame.Progress(OpeningRecipe) > 0) {
        canvas.Spark(274, 93 + SinOffset(3, 2 * frame.Seconds()), Cream);
        canvas.Spark(456, 90 + SinOffset(3, 2 * frame.Seconds() + 1), Lilac);
    }
}

void CuttingWheel(Canvas& canvas, bool spinning) {
    canvas.Circle(257, 252, 23, Deep);
    canvas.Circle(257, 252, 19, SteelLight);
    canvas.Circle(257, 252, 14, Steel);
    canvas.Circle(257, 252, 5, Gold);
    canvas.Line(257, 233, 257, 270, Deep);
    canvas.Line(238, 252, 275, 252, Deep);
    // A turning wheel is the still one plus a fixed diagonal glint and a spark; no angle is
    // animated.
    if (!spinning) return;
    canvas.Line(243, 238, 270, 266, SteelLight);
    canvas.Spark(277, 244, Cream);
}

void Drill(Canvas& canvas) {
    // Column and arm.
    canvas.Rect(430, 219, 8, 54, Deep);
    canvas.Rect(432, 220, 4, 51, Gold);
    canvas.Rect(411, 215, 51, 7, SteelLight);
    // The head, over its stone.
    canvas.Rect(449, 221, 7, 19, Deep);
    // Head, chuck and stone share the centre column 452 and have to be moved together.
    canvas.Rect(446, 238, 13, 8, Steel);
    canvas.Crystal(452, 255, 9, Lilac);
}

void CuttingBench(Canvas& canvas, bool open, bool crafting) {
    Worktable(canvas, 201, 213, 326, 90, C(104, 130, 140));
    canvas.Rect(209, 207, 309, 8, SteelLight);
    canvas.Rect(211, 208, 305, 1, Cream);
    CuttingWheel(canvas, crafting);
    // The press.
    canvas.Rect(324, 263, 73, 17, Deep);
    canvas.Rect(329, 264, 63, 11, SteelLight);
    // Opening the room colours this stone, and crafting affects just the wheel; the drill and the
    // cut stones look the same in a locked room.
    canvas.Crystal(360, 245, 20, open ? Blue : Steel);
    canvas.Crystal(355, 240, 9, Cream);
    Drill(canvas);
    // Cut stones.
    for (int i = 0; i < 4; ++i) canvas.Crystal(293 + 28 * i, 286, 6, Alternate(i, Pink, Mint));
}

void CrystalCluster(Canvas& canvas, int x, int bottom, Color32 color) {
    canvas.Crystal(x, bottom - 20, 18, color);
    canvas.Crystal(x - 21, bottom - 10, 11, Blue);
    canvas.Crystal(x + 20, bottom - 8, 12, SteelLight);
    canvas.Rect(x - 34, bottom - 2, 67, 4, Deep);
}

}  // namespace

void DrawCrystalWorkshop(Canvas& canvas, const Frame& frame) {
    const bool open = frame.RecipeOpen(OpeningRecipe);
    // Gated by open, so that nobody works in a locked room whatever the frame reports.
    const bool crafting = open && frame.Crafting(Crystals);

    RoomBase(canvas, CrystalWorkshop);
    LabWindow(canvas, 249, 20, 222, 29, Blue);
    CrystalCoolingRack(canvas, 39, 80);
    CrystalDisplay(canvas, 566, 76, 118, 230, open);
    Carpet(canvas, 174, 70, 372, 256, C(78, 107, 127), SteelLight);
    // The selection frames go on top of the carpet but before the shelf and bench, which therefore
    // stand in front of them.
    RoomSelection(canvas, frame, ProducerStation);
    RoomSelection(canvas, frame, CraftingStation);
    CrystalShelf(canvas, frame, open);

    CuttingBench(canvas, open, crafting);
    if (open) DrawCraftingUpgrades(canvas, frame, Crystals);
    Worker(canvas, frame, 296, 320, {.coat = Blue, .skin = 1, .walk = crafting});
    Worker(canvas, frame, 480, 320, {.coat = Teal, .walk = crafting});
    if (open) {
        // The gauge and the seals exclude each other; a locked room gets one seal on the shelf and
        // one at the bench.
        CraftGauge(canvas, frame, Crystals, 332, 313, 56);
    } else {
        LockSeal(canvas, 360, 127, Blue);
        LockSeal(canvas, 360, 310, Lilac);
    }

    // Fills this corner unless the room has decor of its own.
    if (!frame.style.HasRoomDecor(CrystalWorkshop)) CrystalCluster(canvas, 79, 337, open ? Lilac : Steel);
    ToolBox(canvas, 144, 339);
    ShippingBay(canvas, frame, Crystals, 580, 311);
    Courier(canvas, frame, Crystals, ShippingRoute(Crystals), 368, Blue);
    RoomFront(canvas, CrystalWorkshop);
}

}  // namespace Quorvel::Presentation
