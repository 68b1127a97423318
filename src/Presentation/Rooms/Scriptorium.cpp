/*
 * Paints the Scriptorium in layers from the bookcases at the back to the ledge at the front, later
 * shapes covering earlier ones. The altar follows the opening recipe: its orb is grey while the
 * room is locked and bobs during progress. The desk follows the crafting flag, which moves the
 * quill, the press and the two workers. Ready scrolls fill the cart.
 */
#include "Presentation/RoomViews.h"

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

constexpr int ProducerStation = Core::StallStation(Scrolls, 0);
constexpr int OpeningRecipe = Core::StationAt(ProducerStation).recipe;
constexpr int CraftingStation = Core::TeamStationOf(Scrolls);

void Library(Canvas& canvas) {
    Bookcase(canvas, 36, 71, 118, 238, 0);
    Bookcase(canvas, 568, 71, 116, 238, 1);
    Bookcase(canvas, 185, 20, 120, 43, 1);
    Bookcase(canvas, 418, 20, 120, 43, 0);
    Carpet(canvas, 172, 70, 376, 256, C(104, 70, 113), Lilac);
}

void ReadingAltar(Canvas& canvas, const Frame& frame, bool open) {
    const bool producing = open && frame.Progress(OpeningRecipe) > 0;
    // The dais and its stand.
    canvas.Ellipse(360, 140, 63, 13, Deep);
    canvas.Ellipse(360, 137, 59, 11, Purple);
    canvas.Ellipse(360, 135, 46, 8, Lilac);
    canvas.Ellipse(360, 135, 39, 6, C(74, 68, 99));
    canvas.Rect(352, 113, 16, 22, Steel);
    canvas.Rect(349, 131, 23, 6, Gold);
    // The orb, grey until the room opens.
    const int bob = producing ? SinOffset(4, 2 * frame.Seconds()) : 0;
    // The four circles take the same bob, so the highlights move with the orb while the stand
    // stays put. bob is 0 when nothing is being produced.
    canvas.Circle(360, 99 + bob, 19, open ? Purple : Deep);
    canvas.Circle(360, 99 + bob, 15, open ? Lilac : C(94, 96, 114));
    canvas.Circle(356, 94 + bob, 8, open ? Mint : Steel);
    canvas.Circle(353, 91 + bob, 3, White);
    // Five circling runes.
    for (int rune = 0; rune < 5; ++rune) {
        // Five runes, 72 degrees apart. The time term turns the ring by 0.7 radians a second, one
        // round in about nine seconds, and does so in a locked or idle room as well; the sparks
        // are what needs production.
        const double angle = Tau * rune / 5 + 0.7 * frame.Seconds();
        const int x = 360 + CosOffset(45, angle);
        const int y = 113 + SinOffset(11, angle);
        RuneTile(canvas, x, y, open ? Lilac : Steel);
        if (producing) canvas.Spark(x, y - 17, Mint);
    }
}

void ScrollPress(Canvas& canvas, const Frame& frame, bool crafting) {
    // The frame.
    canvas.Rect(435, 171, 55, 7, Ink);
    canvas.Rect(439, 173, 47, 4, SteelLight);
    for (const int leg : {438, 481}) canvas.Rect(leg, 178, 6, 54, Deep);
    // Beam, screw and platen, over the sheet.
    const int stroke = crafting ? Trunc(4 * frame.time) % 4 : 0;
    canvas.Rect(443, 184, 38, 6, WoodLight);
    canvas.Rect(453, 190, 16, 21, Gold);
    // While crafting, stroke climbs 0, 1, 2, 3 and drops back to 0. At time 0.8, 4 * 0.8 = 3.2
    // truncates to 3 and the platen sits at row 212; at time 1 it is back at 209.
    canvas.Rect(447, 209 + stroke, 29, 7, WoodDark);
    ScrollSheet(canvas, 439, 231, 45, 20);
}

void WritingDesk(Canvas& canvas, const Frame& frame, bool open, bool crafting) {
    Worktable(canvas, 208, 202, 304, 99, Wood);
    canvas.Rect(220, 198, 280, 8, WoodLight);
    canvas.Rect(222, 199, 276, 2, Cream);

    // The desk is fully laid out in a locked room too: open changes the page colour, and crafting
    // moves the quill and the press.
    OpenBook(canvas, 262, 218, 70, 45, open ? Cream : C(190, 182, 164));
    ScrollSheet(canvas, 369, 223, 61, 34);
    InkBottle(canvas, 350, 221);
    InkBottle(canvas, 452, 232);
    Quill(canvas, 348, 218, crafting ? SinOffset(3, 5 * frame.Seconds()) : 0);
    ScrollPress(canvas, frame, crafting);
    // Finished work along the front.
    for (int sheet = 0; sheet < 3; ++sheet) ScrollSheet(canvas, 222 + 23 * sheet, 277 - 2 * sheet, 22, 7);
    BookStack(canvas, 391, 283, 38, 4);
    BookStack(canvas, 476, 283, 25, 3);
}

void ScrollCart(Canvas& canvas, int x, int bottom, bool filled) {
    Cart(canvas, x, bottom, false);
    canvas.Rect(x - 13, bottom - 24, 3, 17, Steel);
    canvas.Rect(x - 13, bottom - 24, 26, 3, WoodLight);
    // An empty cart keeps its rack; just the two sheets depend on stock.
    if (!filled) return;
    ScrollSheet(canvas, x - 10, bottom - 31, 20, 6);
    ScrollSheet(canvas, x - 9, bottom - 16, 18, 6);
}

}  // namespace

void DrawScriptorium(Canvas& canvas, const Frame& frame) {
    // The librarian paces a stretch of 17 columns, whether or not the room is open.
    constexpr Route Librarian{.from = 184, .to = 201, .leg = 3.5, .phase = 1};
    const bool open = frame.RecipeOpen(OpeningRecipe);
    const bool crafting = open && frame.Crafting(Scrolls);

    RoomBase(canvas, Scriptorium);
    Library(canvas);
    // The frames go over the carpet but under the altar and the desk.
    RoomSelection(canvas, frame, ProducerStation);
    RoomSelection(canvas, frame, CraftingStation);
    LabWindow(canvas, 328, 19, 65, 38, Purple);
    ReadingAltar(canvas, frame, open);

    WritingDesk(canvas, frame, open, crafting);
    if (open) DrawCraftingUpgrades(canvas, frame, Scrolls);
    Worker(canvas, frame, 309, 286, {.coat = Lilac, .walk = crafting});
    Worker(canvas, frame, 479, 307, {.coat = Purple, .skin = 1, .walk = crafting});

    if (!frame.style.HasRoomDecor(Scriptorium)) ReadingChair(canvas, 70, 337, Rose);
    // One ready scroll is enough to fill the cart.
    ScrollCart(canvas, 539, 320, frame.RoomReady(Scrolls) > 0);
    PotPlant(canvas, 169, 324);
    PotPlant(canvas, 553, 324);
    // The seal and the gauge share the front of the desk, and open picks one of the two.
    if (!open) LockSeal(canvas, 360, 307, Lilac);
    Walker(canvas, frame, Librarian, 302, Teal, 1);
    if (open) CraftGauge(canvas, frame, Scrolls, 332, 309, 56);
    ShippingBay(canvas, frame, Scrolls, 580, 311);
    Courier(canvas, frame, Scrolls, ShippingRoute(Scrolls), 368, Teal);
    RoomFront(canvas, Scriptorium);
}

}  // namespace Quorvel::Presentation
