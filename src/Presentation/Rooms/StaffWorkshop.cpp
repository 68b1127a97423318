/*
 * Paints the staff workshop back to front, so each later piece covers what it overlaps.
 * DrawStaffWorkshop reduces the frame to two flags: whether the opening recipe is open, and
 * whether staffs are being crafted. It hands them to the helpers, which keep no state of their
 * own. The first flag fills the rack and swaps the lock seal for the gauge, and the second sets
 * the forge, bench and workers moving. Motion is worked out from the frame's time alone, so the
 * same frame gives the same picture.
 */
#include "Presentation/RoomViews.h"

#include <array>

#include "Core/Stations.h"
#include "Presentation/Bays.h"
#include "Presentation/Canvas.h"
#include "Presentation/CraftingTiers.h"
#include "Presentation/Frame.h"
#include "Presentation/Furniture.h"
#include "Presentation/Goods.h"
#include "Presentation/Palette.h"
#include "Presentation/PixelMath.h"
#include "Presentation/Plants.h"
#include "Presentation/RoomShell.h"
#include "Presentation/Tools.h"
#include "Presentation/Workers.h"

namespace Quorvel::Presentation {
namespace {

// The recipe of the first staff stall stands for the whole room: until it is open, the workshop is
// drawn locked. All three values are fixed at compile time.
constexpr int ProducerStation = Core::StallStation(Staffs, 0);
constexpr int OpeningRecipe = Core::StationAt(ProducerStation).recipe;
constexpr int CraftingStation = Core::TeamStationOf(Staffs);

/// Floorboards, strewn with shavings that lie in the same places in every frame.
void WorkFloor(Canvas& canvas) {
    canvas.Rect(161, 70, 395, 255, C(143, 110, 79));
    // The seams run from 166 to 544 in steps of 21, which makes 19 lines.
    for (int x = 166; x <= 544; x += 21) canvas.Rect(x, 70, 1, 255, C(111, 84, 66));
    for (int i = 0; i < 95; ++i) {
        // The position depends on nothing but the index. The remainders keep the start at or left
        // of 540 and at or above row 319, so even a four-pixel shaving ends inside the floor,
        // which stops at 556 and 325.
        canvas.Rect(173 + Hash(7 * i) % 368, 110 + Hash(13 * i) % 210, 2 + i % 3, 1, Alternate(i, Gold, WoodLight));
    }
}

// The peg holes adapt to the board's size, but the seven tools do not. The last one is a hammer
// whose head ends at x + 216, so a much narrower board would leave tools hanging in the air.
void ToolBoard(Canvas& canvas, int x, int y, int w, int h) {
    canvas.Rect(x, y, w, h, WoodDark);
    canvas.Rect(x + 3, y + 3, w - 6, h - 6, Wood);
    for (int holeY = y + 9; holeY < y + h - 8; holeY += 9) {
        for (int holeX = x + 8; holeX < x + w - 8; holeX += 11) canvas.P(holeX, holeY, WoodDark);
    }
    for (int tool = 0; tool < 7; ++tool) {
        const int handle = x + 20 + 31 * tool;
        canvas.Rect(handle, y + 19, 3, 29, Gold);
        // The kinds repeat in threes, so seven tools give three hammers, two mallets and two
        // blades.
        switch (tool % 3) {
            case 0:  // A hammer.
                canvas.Rect(handle - 7, y + 12, 17, 7, SteelLight);
                canvas.Rect(handle - 7, y + 19, 5, 7, Steel);
                break;
            case 1:  // A mallet.
                canvas.Rect(handle - 4, y + 12, 11, 15, Steel);
                canvas.Rect(handle - 2, y + 13, 7, 9, Wood);
                break;
            default:  // A blade.
                canvas.Line(handle, y + 13, handle + 11, y + 23, SteelLight);
                canvas.Rect(handle - 2, y + 10, 7, 7, Deep);
                break;
        }
    }
}

/// Three shelves of three staffs, or of bare pegs.
void StaffRack(Canvas& canvas, int x, int y, int w, int h, bool filled) {
    constexpr std::array Heads{Lilac, Teal, Gold};
    canvas.Rect(x, y, w, h, Ink);
    canvas.Rect(x + 3, y + 3, w - 6, h - 6, C(75, 68, 77));
    // The shelf heights are fixed offsets and ignore `h`. The lowest is at y + 205, so the rack
    // has to be taller than that.
    for (const int shelf : {y + 61, y + 133, y + 205}) {
        canvas.Rect(x + 6, shelf, w - 12, 5, WoodLight);
        for (int place = 0; place < 3; ++place) {
            const int left = x + 16 + 36 * place;
            if (filled) {
                DrawStaff(canvas, left + 4, shelf, 45, Heads[place]);
            } else {
                canvas.Rect(left + 3, shelf - 43, 3, 40, Wood);
                canvas.Rect(left, shelf - 45, 9, 4, WoodDark);
            }
        }
    }
}

void Forge(Canvas& canvas, const Frame& frame, int x, int y, bool lit) {
    // Hood and chimney.
    canvas.Rect(x + 13, y, 75, 19, Deep);
    // Painted after the hood and reaching two pixels into it, so no gap shows between them.
    canvas.Rect(x + 24, y - 22, 51, 24, Steel);
    // Body and mouth.
    canvas.Rect(x + 5, y + 17, 92, 91, Deep);
    canvas.Rect(x + 9, y + 19, 84, 83, Steel);
    canvas.Rect(x + 17, y + 35, 68, 56, Ink);
    canvas.Rect(x + 21, y + 38, 60, 49, C(71, 50, 51));
    // Flames, which sink to embers when the forge is out.
    for (int flame = 0; flame < 6; ++flame) {
        const int left = x + 27 + 8 * flame;
        // A lit flame is 12 to 39 pixels high. It grows by one pixel 16 times per unit of time,
        // then drops back to 12. At time 0, flame 3 is 21 + 12 = 33 high and flame 5 is 35 % 28 +
        // 12 = 19, so neighbours differ. The tallest reaches y + 45, still below the top of the
        // mouth at y + 38.
        const int height = lit ? (7 * flame + Trunc(frame.time * 16)) % 28 + 12 : 3;
        canvas.Rect(left, y + 84 - height, 6, height, Alternate(flame, Gold, Rose));
        if (lit) canvas.Rect(left + 1, y + 83 - height / 2, 3, height / 2, LightGold);
    }
    // Grate, base and rivets.
    canvas.Rect(x + 13, y + 87, 78, 6, Deep);
    canvas.Rect(x + 3, y + 104, 96, 8, SteelLight);
    for (int rivet = y + 25; rivet < y + 103; rivet += 17) {
        canvas.Rect(x + 9, rivet, 8, 1, Deep);
        canvas.Rect(x + 85, rivet, 8, 1, Deep);
    }
}

void TimberRack(Canvas& canvas, int x, int y, int w, int h) {
    // The posts start four pixels down but keep the full height, so they stick out below the rack
    // as feet.
    for (const int post : {x, x + w - 5}) canvas.Rect(post, y + 4, 5, h, WoodDark);
    canvas.Rect(x, y + h - 4, w, 5, WoodLight);
    canvas.Rect(x + 3, y + h / 2, w - 6, 4, Wood);
    // Two rows of logs, seen end on.
    for (const int row : {y + 13, y + 13 + h / 2}) {
        // Only whole logs are drawn: a width of 106 gives 92 / 22 = 4 per row, and 257 gives 243 /
        // 22 = 11.
        for (int log = 0; log < (w - 14) / 22; ++log) {
            const int centre = x + 14 + 22 * log;
            canvas.Rect(centre - 7, row - 4, 15, 14, Wood);
            canvas.Circle(centre, row, 8, WoodLight);
            canvas.Circle(centre, row, 5, Gold);
            canvas.Circle(centre, row, 2, Wood);
        }
    }
}

void Lathe(Canvas& canvas, const Frame& frame, bool crafting) {
    // Bed, stocks and workpiece.
    canvas.Rect(232, 227, 182, 18, Deep);
    canvas.Rect(237, 229, 171, 11, Steel);
    for (const int stock : {250, 389}) canvas.Rect(stock, 217, 9, 32, Ink);
    canvas.Rect(258, 229, 132, 6, WoodLight);
    canvas.Rect(261, 230, 128, 1, Cream);
    // The cutting carriage.
    if (crafting) canvas.Rect(267 + Trunc(18 * frame.time) % 105, 229, 6, 5, Gold);
    // The wheel.
    canvas.Circle(239, 237, 8, WoodDark);
    canvas.Circle(239, 237, 5, Gold);
    canvas.P(239, 237, Cream);
}

void CarvingBlock(Canvas& canvas, const Frame& frame, bool crafting) {
    canvas.Rect(433, 222, 63, 40, WoodDark);
    canvas.Rect(436, 223, 57, 35, Wood);
    // A staff in the making.
    canvas.Line(446, 249, 478, 229, Gold);
    canvas.Line(446, 250, 479, 230, WoodLight);
    canvas.Crystal(477, 230, 7, Lilac);
    RuneTile(canvas, 456, 233, Cream);
    // The hammer.
    const int strike = crafting ? SinOffset(4, 5 * frame.Seconds()) : 0;
    canvas.Rect(481, 207 + strike, 4, 19, WoodDark);
    canvas.Rect(474, 205 + strike, 17, 7, SteelLight);
}

// The table goes first because everything else stands on it. The lathe and the carving block use
// fixed canvas positions, so moving the table means moving them too.
void Workbench(Canvas& canvas, const Frame& frame, bool crafting) {
    Worktable(canvas, 199, 212, 325, 90, Wood);
    canvas.Rect(210, 202, 304, 12, WoodLight);
    canvas.Rect(211, 203, 302, 2, Cream);
    Lathe(canvas, frame, crafting);
    CarvingBlock(canvas, frame, crafting);
    BookStack(canvas, 212, 285, 29, 2);
    ToolBox(canvas, 488, 290);
}

}  // namespace

void DrawStaffWorkshop(Canvas& canvas, const Frame& frame) {
    constexpr Route Apprentice{.from = 164, .to = 183, .leg = 3.8, .phase = 2};
    const bool open = frame.RecipeOpen(OpeningRecipe);
    // A locked room never counts as crafting, whatever the frame reports, so the forge stays out
    // and the tools stay still.
    const bool crafting = open && frame.Crafting(Staffs);

    // The shell takes a `ViewRoom`, whereas stations, gauge and deliveries take a `CraftingRoom`.
    // Both names equal 2 here, but the two numberings part from the Shopfront on, so they must not
    // be swapped.
    RoomBase(canvas, StaffWorkshop);
    WorkFloor(canvas);
    // The floor would paint over a selection drawn earlier. The room holds two stations, and each
    // is passed on in turn.
    RoomSelection(canvas, frame, ProducerStation);
    RoomSelection(canvas, frame, CraftingStation);
    ToolBoard(canvas, 245, 22, 234, 61);
    StaffRack(canvas, 566, 77, 117, 228, open);
    Forge(canvas, frame, 39, 87, crafting);
    TimberRack(canvas, 42, 252, 106, 68);
    TreeInPot(canvas, 203, 159, open);
    TimberRack(canvas, 261, 110, 257, 61);

    Workbench(canvas, frame, crafting);
    if (open) DrawCraftingUpgrades(canvas, frame, Staffs);
    Worker(canvas, frame, 302, 285, {.coat = Gold, .skin = 1, .walk = crafting});
    Worker(canvas, frame, 455, 300, {.coat = Rose, .walk = crafting});

    BarrelRoom(canvas, 101, 344);
    ToolBox(canvas, 543, 322);
    if (open) {
        DrawStaff(canvas, 530, 292, 48, Teal);
        if (crafting) canvas.Spark(477, 218, Gold);
    } else {
        LockSeal(canvas, 360, 311, Gold);
    }
    Walker(canvas, frame, Apprentice, 309, Green, 1);
    // Gauge and lock seal exclude each other: the gauge appears only in an open room, the seal
    // only in a locked one.
    if (open) CraftGauge(canvas, frame, Staffs, 332, 309, 56);
    ShippingBay(canvas, frame, Staffs, 580, 311);
    Courier(canvas, frame, Staffs, ShippingRoute(Staffs), 368, Gold);
    RoomFront(canvas, StaffWorkshop);
}

}  // namespace Quorvel::Presentation
