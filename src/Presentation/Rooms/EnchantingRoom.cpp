/*
 * Draws the room where charms are made, layer by layer from the shell to the front ledge, because
 * later shapes cover earlier ones. The furniture sits at fixed spots; what changes comes from the
 * frame. An open first recipe colours the charms and moonstones and brings out the upgrades and
 * gauge, its progress moves the supplier, and crafting moves the two workers at the table.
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

constexpr int ProducerStation = Core::StallStation(Charms, 0);
constexpr int OpeningRecipe = Core::StationAt(ProducerStation).recipe;
constexpr int CraftingStation = Core::TeamStationOf(Charms);

/// Three shelves of three hanging charms, grey unless `filled`.
void JewelryCase(Canvas& canvas, int x, int y, int w, int h, bool filled) {
    canvas.Rect(x, y, w, h, Deep);
    canvas.Rect(x + 3, y + 3, w - 6, h - 6, Wood);
    // The compartments are 72 apart and the hooks 36 apart whatever the size of the case. The
    // lowest board ends at y + 219, inside the 230-pixel height that both callers pass.
    for (const int top : {y + 12, y + 84, y + 156}) {
        canvas.Rect(x + 7, top, w - 14, 60, C(71, 78, 83));
        for (const int hook : {x + 22, x + 58, x + 94}) {
            canvas.Line(hook, top + 5, hook, top + 26, Gold);
            Charm(canvas, hook, top + 33, 9, filled ? Gold : Steel);
        }
        canvas.Rect(x + 6, top + 60, w - 12, 4, WoodLight);
    }
}

/// Phase 1 is the full moon, between two crescents.
void MoonMedallion(Canvas& canvas, int x, int y, int phase) {
    canvas.Circle(x, y, 12, WoodDark);
    canvas.Circle(x, y, 10, Gold);
    canvas.Circle(x, y, 8, Cream);
    // A disc in the rim's colour covers part of the cream face. Phase 0 moves it right and leaves
    // the left side lit, phase 2 moves it left, and phase 1 leaves the face whole.
    if (phase != 1) canvas.Circle(phase == 0 ? x + 5 : x - 5, y - 2, 7, WoodDark);
}

void Furnishings(Canvas& canvas, bool open) {
    LabWindow(canvas, 270, 20, 180, 29, Teal);
    JewelryCase(canvas, 36, 76, 118, 230, open);
    JewelryCase(canvas, 568, 76, 116, 230, open);
    Carpet(canvas, 174, 66, 372, 260, C(126, 111, 89), Gold);
    // One loop sets two rows: medallions at columns 212, 360 and 508 on the wall band, and rune
    // tiles at 196, 360 and 524 on the carpet.
    for (int phase = 0; phase < 3; ++phase) {
        MoonMedallion(canvas, 212 + 148 * phase, 36, phase);
        RuneTile(canvas, 196 + 164 * phase, 191, LightGold);
    }
}

/// The cabinet of moonstones on the back wall, and the supplier who tends it.
void CharmCabinet(Canvas& canvas, const Frame& frame, bool open) {
    canvas.Rect(278, 95, 166, 51, Deep);
    canvas.Rect(282, 99, 158, 39, C(74, 94, 90));
    canvas.Rect(285, 102, 152, 29, C(103, 127, 118));
    for (int i = 0; i < 5; ++i) {
        // Odd places are raised by 8 rows and drawn larger, which gives short, tall, short, tall,
        // short.
        const bool tall = i % 2 != 0;
        canvas.Crystal(301 + 29 * i, tall ? 113 : 121, tall ? 14 : 11, open ? C(216, 228, 201) : Steel);
    }
    // Shelf, posts and cornice.
    canvas.Rect(275, 138, 172, 7, Gold);
    canvas.Rect(279, 139, 164, 2, Cream);
    for (const int post : {279, 439}) canvas.Rect(post, 91, 4, 47, SteelLight);
    canvas.Rect(277, 87, 168, 6, Deep);
    canvas.Rect(280, 88, 162, 2, Cream);

    // Without progress, or in a locked room, there are no sparks and the supplier stands still.
    const bool supplying = open && frame.Progress(OpeningRecipe) > 0;
    if (supplying) {
        canvas.Spark(321, 83 + SinOffset(3, 2 * frame.Seconds()), Mint);
        canvas.Spark(405, 78 + SinOffset(3, 2 * frame.Seconds() + 1), Cream);
    }
    Worker(canvas, frame, 461, 148, {.coat = Teal, .skin = 1, .walk = supplying});
}

// Takes no state, so the laid-out work looks the same when the room is locked.
void EnchantingTable(Canvas& canvas) {
    canvas.Rect(222, 250, 277, 46, WoodDark);
    canvas.Rect(226, 254, 269, 36, Wood);
    // The round top, ringed with runes.
    canvas.Ellipse(360, 250, 145, 43, Deep);
    // Each ellipse is smaller than the one beneath, which leaves rings showing. The runes are set
    // 36 degrees apart on radii of 121 by 29, between the 132 by 34 and 112 by 27 ellipses, and so
    // sit in the coloured band.
    canvas.Ellipse(360, 247, 141, 40, Gold);
    canvas.Ellipse(360, 246, 132, 34, C(89, 84, 105));
    canvas.Ellipse(360, 246, 112, 27, C(110, 97, 120));
    for (int rune = 0; rune < 10; ++rune) {
        const double angle = Tau * rune / 10;
        RuneTile(canvas, 360 + CosOffset(121, angle), 245 + SinOffset(29, angle), Cream);
    }
    // Charms being wired from two spools.
    Charm(canvas, 360, 239, 17, Gold);
    Charm(canvas, 303, 257, 9, LightGold);
    Charm(canvas, 414, 258, 9, LightGold);
    WireSpool(canvas, 244, 265, Rose);
    WireSpool(canvas, 476, 266, Teal);
    // The wires join the spools to the small charms by fixed end points, so moving a spool or a
    // charm means moving its wire too.
    canvas.Line(264, 268, 294, 254, Gold);
    canvas.Line(425, 257, 457, 268, Gold);
    // Tweezers and the pattern.
    canvas.Rect(263, 223, 17, 3, SteelLight);
    canvas.Line(278, 224, 286, 238, Steel);
    ScrollSheet(canvas, 414, 215, 40, 18);
}

}  // namespace

void DrawEnchantingRoom(Canvas& canvas, const Frame& frame) {
    const bool open = frame.RecipeOpen(OpeningRecipe);
    const bool crafting = open && frame.Crafting(Charms);

    RoomBase(canvas, EnchantingRoom);
    Furnishings(canvas, open);
    RoomSelection(canvas, frame, ProducerStation);
    RoomSelection(canvas, frame, CraftingStation);
    CharmCabinet(canvas, frame, open);

    EnchantingTable(canvas);
    if (open) DrawCraftingUpgrades(canvas, frame, Charms);
    Worker(canvas, frame, 301, 318, {.coat = Lilac, .walk = crafting});
    Worker(canvas, frame, 472, 319, {.coat = Rose, .skin = 1, .walk = crafting});
    if (open) {
        CraftGauge(canvas, frame, Charms, 332, 313, 56);
    } else {
        LockSeal(canvas, 360, 126, Teal);
        LockSeal(canvas, 360, 310, Gold);
    }

    PotPlant(canvas, 166, 321);
    // Room decor replaces the teal spool alone; the gold one beside it stays.
    if (!frame.style.HasRoomDecor(EnchantingRoom)) WireSpool(canvas, 81, 342, Teal);
    WireSpool(canvas, 114, 347, Gold);
    ShippingBay(canvas, frame, Charms, 580, 311);
    // The courier comes after the bay in order to pass in front of it, and before the ledge and
    // doorway.
    Courier(canvas, frame, Charms, ShippingRoute(Charms), 368, Purple);
    RoomFront(canvas, EnchantingRoom);
}

}  // namespace Quorvel::Presentation
