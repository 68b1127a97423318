/*
 * Furnishes the five floors, each through one public function that calls small painters for its
 * furniture. Columns are fixed positions on the canvas, while rows are counted from the storey's
 * top for what hangs and from its ground for what stands, so a floor can move up or down but not
 * sideways. Things are painted from back to front. The frame supplies the flags that set figures,
 * cauldrons and herbs in motion, and the time from which each position is worked out afresh, so
 * nothing is remembered between frames.
 */
#include "Presentation/Tower/TowerRooms.h"

#include "Presentation/PixelMath.h"
#include "Presentation/Tower/TowerCanvas.h"
#include "Presentation/Tower/TowerFigures.h"
#include "Presentation/Tower/TowerFrame.h"
#include "Presentation/Tower/TowerPalette.h"
#include "Presentation/Tower/TowerProps.h"

namespace Quorvel::Presentation::Tower {
namespace {

/// How far an enchanted thing has drifted up or down.
int Levitation(const TowerFrame& frame) {
    // Depends on nothing but the frame's time, so the orb in the staff workshop and the scroll in
    // the scriptorium get the same drift and bob together.
    return SinOffset(2, 2 * frame.time);
}

// The legs are given as columns of the canvas, not as offsets from x, so a table that moves needs
// all three positions changed.
struct TableShape {
    int x;
    int width;
    int leftLeg;
    int rightLeg;
    int legWidth = 3;
    int legHeight = 9;
};

void Table(TowerCanvas& canvas, int ground, const TableShape& table) {
    // The legs end on the row above ground and the top adds three rows, so with the usual leg
    // height of 9 the surface is at ground - 12. Whatever is put on the table must be placed to
    // match.
    const int underside = ground - table.legHeight;
    canvas.Rect(table.x, underside - 3, table.width, 3, WoodLight);
    canvas.Rect(table.leftLeg, underside, table.legWidth, table.legHeight, Wood);
    canvas.Rect(table.rightLeg, underside, table.legWidth, table.legHeight, Wood);
}

// The staff workshop.

void StaffRack(TowerCanvas& canvas, int top, int ground) {
    canvas.Rect(112, top + 5, 45, 29, WoodDark);
    canvas.Rect(114, top + 7, 41, 25, Mauve);
    // The columns are 13 apart, an odd step, so the number handed to Alternate changes parity from
    // staff to staff: 120 is even, 133 odd and 146 even.
    for (const int x : {120, 133, 146}) {
        canvas.Line(x, top + 10, x, ground - 4, WoodLight);
        canvas.Diamond(x, top + 10, 3, Alternate(x, Lavender, Teal));
        canvas.P(x - 1, top + 9, Cream);
        canvas.Rect(x - 3, ground - 5, 7, 2, Gold);
    }
}

void CarvingBench(TowerCanvas& canvas, int ground) {
    Table(canvas, ground, {.x = 168, .width = 74, .leftLeg = 171, .rightLeg = 235, .legWidth = 4});
    // A staff lies in the vice.
    canvas.Line(179, ground - 15, 217, ground - 15, Gold);
    canvas.Diamond(179, ground - 15, 4, Lavender);
    canvas.Rect(209, ground - 22, 4, 7, WoodDark);
    canvas.Rect(205, ground - 24, 11, 4, StoneLight);
}

// Only the lights inside take the drift. The glass and the stand stay where they are.
void Orb(TowerCanvas& canvas, int ground, int drift) {
    canvas.Circle(288, ground - 21, 10, Mauve);
    canvas.Circle(288, ground - 21, 8, Violet);
    canvas.Diamond(288, ground - 22 + drift, 7, Lavender);
    canvas.Diamond(287, ground - 24 + drift, 3, Cream);
    // Stand.
    canvas.Rect(278, ground - 10, 21, 3, Gold);
    canvas.Rect(281, ground - 7, 15, 7, Stone);
}

// The scriptorium.

void WritingDesk(TowerCanvas& canvas, int ground) {
    // Legs of 10 put the desk's surface at ground - 13, one row higher than a usual table, and the
    // ink pot ends just above it at ground - 14.
    Table(canvas, ground, {.x = 163, .width = 91, .leftLeg = 167, .rightLeg = 246, .legHeight = 10});
    Scroll(canvas, 177, ground - 18, 20);
    // Ink pot and quill.
    canvas.Rect(207, ground - 18, 6, 5, Ink);
    canvas.Rect(208, ground - 19, 4, 2, Lavender);
    canvas.Line(211, ground - 19, 216, ground - 29, Cream);
    canvas.P(216, ground - 30, White);
}

void Globe(TowerCanvas& canvas, int top) {
    canvas.Circle(173, top + 12, 4, Teal);
    canvas.Circle(173, top + 12, 2, Mint);
    canvas.Rect(168, top + 17, 11, 2, WoodLight);
}

// The potion lab.

void Chest(TowerCanvas& canvas, int ground) {
    canvas.Rect(110, ground - 10, 18, 10, Wood);
    canvas.Rect(109, ground - 11, 20, 3, WoodLight);
    canvas.P(113, ground - 6, Gold);
    canvas.P(124, ground - 6, Gold);
}

void HangingPlant(TowerCanvas& canvas, int top) {
    canvas.Line(226, top + 3, 226, top + 12, WoodLight);
    canvas.Rect(223, top + 11, 6, 7, Leaf);
    canvas.Rect(225, top + 12, 5, 6, Green);
}

// Shown whether or not the line is working, unlike the stars in the staff workshop and the
// scriptorium.
void Sparkles(TowerCanvas& canvas, int top) {
    canvas.Line(228, top + 24, 232, top + 24, Lavender);
    canvas.P(230, top + 22, Lavender);
    canvas.P(230, top + 26, Lavender);
    canvas.P(236, top + 25, Lavender);
    canvas.P(238, top + 23, Lavender);
}

// The herb garden.

void GreenhouseGlass(TowerCanvas& canvas, int top) {
    constexpr Color32 Glazing = C(84, 114, 107);
    canvas.Rect(111, top + 5, 196, 24, WoodDark);
    canvas.Rect(113, top + 7, 192, 20, C(36, 68, 75));
    // Panes, each with its glare.
    for (int x = 114; x <= 305; x += 24) {
        canvas.Rect(x, top + 7, 1, 20, Glazing);
        canvas.Line(x + 2, top + 8, x + 10, top + 15, C(49, 87, 89));
    }
    // Transom and sill.
    canvas.Rect(113, top + 16, 192, 1, Glazing);
    canvas.Rect(109, top + 28, 201, 2, WoodLight);
}

void WateringCan(TowerCanvas& canvas, int ground) {
    canvas.Rect(199, ground - 7, 13, 7, Blue);
    canvas.Rect(197, ground - 8, 13, 2, Cream);
    canvas.Line(211, ground - 5, 217, ground - 10, Blue);
    canvas.P(216, ground - 11, Cream);
}

void HangingBasket(TowerCanvas& canvas, int x, int top) {
    // Cords and basket.
    canvas.Line(x, top + 1, x - 6, top + 14, WoodLight);
    canvas.Line(x, top + 1, x + 6, top + 14, WoodLight);
    canvas.Rect(x - 7, top + 13, 15, 3, WoodLight);
    canvas.Rect(x - 5, top + 16, 11, 3, Wood);
    // Leaves and a trailing shoot.
    canvas.Rect(x - 6, top + 10, 4, 4, Green);
    canvas.Rect(x, top + 9, 4, 5, Mint);
    canvas.Rect(x + 3, top + 16, 3, 6, Leaf);
    canvas.P(x + 4, top + 22, Mint);
}

// The shop.

void DisplayCase(TowerCanvas& canvas, int top) {
    canvas.Rect(178, top + 7, 74, 20, WoodDark);
    canvas.Rect(181, top + 10, 68, 14, C(45, 65, 65));
    // One of each line: a potion, a scroll and a wand.
    Bottle(canvas, 187, top + 13, Pink);
    Scroll(canvas, 209, top + 15, 12);
    canvas.Line(235, top + 13, 235, top + 23, Gold);
    canvas.Diamond(235, top + 13, 3, Teal);
}

void Counter(TowerCanvas& canvas, int ground) {
    canvas.Rect(170, ground - 18, 92, 21, Ink);
    canvas.Rect(172, ground - 17, 88, 18, Wood);
    canvas.Rect(174, ground - 14, 84, 12, WoodDark);
    // Panels and top.
    for (int x = 177; x <= 245; x += 17) {
        canvas.Rect(x, ground - 13, 13, 10, Wood);
        canvas.Rect(x + 1, ground - 12, 11, 1, WoodLight);
    }
    canvas.Rect(167, ground - 20, 98, 4, WoodLight);
    canvas.Rect(169, ground - 20, 94, 1, Gold);
    // Till.
    canvas.Rect(228, ground - 28, 17, 8, Ink);
    canvas.Rect(230, ground - 27, 13, 6, Gold);
    canvas.Rect(232, ground - 26, 9, 2, WoodDark);
    canvas.P(240, ground - 22, Cream);
    // Nine rows tall, the bottle ends at ground - 21, right on top of the counter, as do the till
    // and the ledger.
    Bottle(canvas, 212, ground - 29, Pink);
    // Ledger.
    canvas.Rect(174, ground - 24, 14, 4, Cream);
    canvas.Line(176, ground - 23, 184, ground - 23, Stone);
}

void RisingCoin(TowerCanvas& canvas, const TowerFrame& frame, int ground) {
    // The coin climbs 11 pixels a second through 14 positions, from ground - 24 to ground - 37,
    // and then starts again from the bottom, about every 1.3 seconds.
    const int y = ground - 24 - frame.Steps(11) % 14;
    canvas.Circle(253, y, 3, Gold);
    canvas.Line(253, y - 2, 253, y + 2, GoldLight);
}

}  // namespace

void StaffRoom(TowerCanvas& canvas, const TowerFrame& frame, int top, int ground) {
    const bool working = frame.WorkingLine(StaffLine, Crafting);
    Window(canvas, 186, top + 4, 25, 26);
    StaffRack(canvas, top, ground);
    CarvingBench(canvas, ground);
    Wizard(canvas, frame, 255, ground, {.coat = Rose, .skin = 1, .hat = true, .moving = working});
    Orb(canvas, ground, Levitation(frame));
    if (working) {
        canvas.Star(273, top + 15, GoldLight);
        canvas.Star(305, top + 24, Pink);
        canvas.P(283, top + 6, Lavender);
        canvas.P(301, top + 10, Gold);
    }
    // A crate with its lid.
    canvas.Rect(111, ground - 8, 28, 8, Wood);
    canvas.Rect(109, ground - 9, 31, 2, WoodLight);
}

void ScrollRoom(TowerCanvas& canvas, const TowerFrame& frame, int top, int ground) {
    const bool working = frame.WorkingLine(ScrollLine, Crafting);
    Window(canvas, 197, top + 4, 25, 27);
    Bookshelf(canvas, 110, top + 5, 43, 34);
    Bookshelf(canvas, 269, top + 5, 41, 34);
    WritingDesk(canvas, ground);
    Wizard(canvas, frame, 236, ground, {.coat = Blue, .hat = true, .moving = working});
    Globe(canvas, top);
    const int drift = Levitation(frame);
    // The star shares the scroll's drift and so keeps its distance of four rows above it.
    Scroll(canvas, 253, top + drift + 16, 12);
    canvas.Star(249, top + drift + 12, GoldLight);
    if (working) {
        canvas.Star(220, top + 28, Lavender);
        canvas.P(220, top + 24, Cream);
    }
    // A cushion.
    canvas.Rect(111, ground - 7, 18, 7, Rose);
    canvas.Rect(113, ground - 8, 17, 2, Pink);
}

void PotionRoom(TowerCanvas& canvas, const TowerFrame& frame, int top, int ground) {
    // One flag drives both cauldrons and the wizard between them, so they start and stop together.
    const bool running = frame.WorkingLine(PotionLine, Crafting);
    Window(canvas, 192, top + 6, 22, 28);
    Shelf(canvas, 111, top + 17, 61, 0);
    Shelf(canvas, 256, top + 17, 54, 1);
    canvas.Rect(110, top + 31, 44, 3, WoodLight);
    // These bottles stand on the plain board above, not on a Shelf, so their number and spacing
    // have to be kept within its 44 pixels by hand.
    for (int bottle = 0; bottle < 4; ++bottle)
        Bottle(canvas, 115 + 10 * bottle, top + 23, Alternate(bottle, Pink, Lavender));
    Cauldron(canvas, frame, 172, ground, Pink, running);
    Cauldron(canvas, frame, 248, ground, Teal, running);
    Wizard(canvas, frame, 207, ground, {.coat = Lavender, .hat = true, .moving = running});
    Table(canvas, ground, {.x = 276, .width = 31, .leftLeg = 278, .rightLeg = 301});
    Bottle(canvas, 281, ground - 22, Pink);
    Bottle(canvas, 292, ground - 20, Teal);
    Chest(canvas, ground);
    HangingPlant(canvas, top);
    Sparkles(canvas, top);
}

void GardenRoom(TowerCanvas& canvas, const TowerFrame& frame, int top, int ground) {
    // The garden serves every line, so growth in any one of them sets the wizard and both rows of
    // herbs moving. The shop asks for Selling in the same way.
    const bool growing = frame.WorkingAny(Growing);
    GreenhouseGlass(canvas, top);
    for (int herb = 0; herb < 5; ++herb) Herb(canvas, frame, 121 + 17 * herb, ground - 2, herb, growing);
    Wizard(canvas, frame, 223, ground, {.coat = Green, .skin = 1, .moving = growing});
    Table(canvas, ground, {.x = 242, .width = 68, .leftLeg = 244, .rightLeg = 304});
    // The pots stand on the table's surface at ground - 12, so they must be painted after it.
    // Varieties start one later than in the floor row, so the two rows don't repeat each other pot
    // for pot.
    for (int herb = 0; herb < 4; ++herb) Herb(canvas, frame, 249 + 16 * herb, ground - 12, herb + 1, growing);
    WateringCan(canvas, ground);
    HangingBasket(canvas, 156, top);
    HangingBasket(canvas, 247, top);
}

void ShopRoom(TowerCanvas& canvas, const TowerFrame& frame, int top, int ground) {
    const bool selling = frame.WorkingAny(Selling);
    Bookshelf(canvas, 109, top + 7, 52, 35);
    // Painted over the bookshelf, so the bottles stand in front of the books on its upper shelf.
    for (int bottle = 0; bottle < 4; ++bottle)
        Bottle(canvas, 115 + 12 * bottle, top + 10, Alternate(bottle, Teal, Pink));
    Window(canvas, 279, top + 6, 25, 30);
    DisplayCase(canvas, top);
    // The shopkeeper behind the counter, and two customers before it.
    Wizard(canvas, frame, 189, ground - 8, {.coat = Rose, .hat = true, .moving = selling});
    // Has to come between the shopkeeper and the customers. It hides the lower part of the
    // shopkeeper, whose feet are at ground - 8, while the customers stand lower, at ground + 3,
    // and are painted over whatever is behind them.
    Counter(canvas, ground);
    Wizard(canvas, frame, 285, ground + 3, {.coat = Blue, .skin = 1});
    Wizard(canvas, frame, 307, ground + 3, {.coat = Green});
    // Goods on the floor.
    Basket(canvas, 119, ground + 1);
    canvas.Rect(140, ground - 8, 15, 9, Mauve);
    Bottle(canvas, 146, ground - 13, Gold);
    Lantern(canvas, 164, top + 3);
    Lantern(canvas, 267, top + 3);
    // Half-second steps, of which one in three shows the coin. The climb runs on its own clock, so
    // the coin doesn't start from the counter each time: at 0 seconds it appears at ground - 24,
    // but at 1.5 seconds at ground - 26, since 16 % 14 is 2.
    if (selling && frame.Steps(2) % 3 == 0) RisingCoin(canvas, frame, ground);
}

}  // namespace Quorvel::Presentation::Tower
