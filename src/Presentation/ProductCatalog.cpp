/*
 * Turns the back wall of four of the rooms into a row of product stalls. The table `Catalogs` ties
 * a room to its colours, its crafting room and the function that paints its goods; a room without
 * an entry is left as it was. For each slot `DrawStall` paints the frame, then either a covered
 * bench with a lock or, through `OpenStall`, the table, goods, keeper and progress bar. Movement
 * comes from the frame's clock alone, and most goods rest while their recipe has no progress.
 */
#include "Presentation/ProductCatalog.h"

#include <array>

#include "Core/Stations.h"
#include "Presentation/Canvas.h"
#include "Presentation/Frame.h"
#include "Presentation/Furniture.h"
#include "Presentation/Goods.h"
#include "Presentation/Palette.h"
#include "Presentation/PixelMath.h"
#include "Presentation/Plants.h"
#include "Presentation/RoomShell.h"
#include "Presentation/StationLayout.h"
#include "Presentation/Tools.h"
#include "Presentation/Workers.h"

namespace Quorvel::Presentation {
namespace {

// A location number, compared with `Canvas::Location()`; there the crystal stalls use their own
// gem colours.
constexpr int ObsidianSanctum = 4;

/// What the painter of a stall's goods needs to know about it.
struct Stall {
    // Counts from 0 and doubles as an index into four-entry colour tables, so it must stay below
    // 4.
    int slot;
    int left;
    int middle;
    Color32 accent;
    bool working;
    int sway;  ///< How far the goods bob; 0 unless working.
};

void ScriptoriumGoods(Canvas& canvas, const Frame& frame, const Stall& stall) {
    const auto [slot, left, middle, accent, working, sway] = stall;
    OpenBook(canvas, left + 26, 103, 53, 28, Cream);
    InkBottle(canvas, left + 113, 128);
    // Adding the slot to the angle shifts each stall's quill by one radian, so that neighbours do
    // not wave in unison.
    Quill(canvas, middle + 30, 120, working ? SinOffset(3, 4 * frame.Seconds() + slot) : 0);
    switch (slot) {
        case 0:  // An orb.
            canvas.Circle(middle + 15, 91 + sway, 11, Purple);
            canvas.Circle(middle + 13, 88 + sway, 6, Mint);
            break;
        case 1:  // A flame.
            canvas.Circle(middle + 14, 93 + sway, 10, Rose);
            canvas.Crystal(middle + 14, 87 + sway, 11, Gold);
            canvas.Spark(middle + 14, 82 + sway, Cream);
            break;
        case 2:  // A rune tablet.
            canvas.Rect(middle + 3, 78 + sway, 27, 25, Steel);
            canvas.Rect(middle + 6, 81 + sway, 21, 19, Blue);
            RuneTile(canvas, middle + 16, 91 + sway, Cream);
            break;
        default:  // A star globe.
            canvas.Circle(middle + 16, 92 + sway, 15, Gold);
            canvas.Circle(middle + 16, 92 + sway, 12, Purple);
            canvas.Line(middle + 3, 92 + sway, middle + 29, 92 + sway, Cream);
            canvas.Spark(middle + 16, 86 + sway, Mint);
            break;
    }
    ScrollSheet(canvas, left + 27, 139, 74, 8);
}

void StaffGoods(Canvas& canvas, const Frame&, const Stall& stall) {
    const auto [slot, left, middle, accent, working, sway] = stall;
    // Each stave is a pair of lines one pixel apart, dark wood on the left and a light edge on the
    // right, leaning 13 pixels over its length.
    for (const int stave : {left + 35, left + 64, left + 93}) {
        canvas.Line(stave, 92, stave + 13, 133, WoodLight);
        canvas.Line(stave + 1, 92, stave + 14, 133, Cream);
    }
    // A height of 42 is just enough for the atlas picture, which `DrawStaff` uses from 40 pixels
    // up. Here the sway moves the staff up and down, whereas `Plant` below takes it as a sideways
    // shift.
    DrawStaff(canvas, middle + 22, 120 + sway, 42, accent);
    switch (slot) {
        case 0:  // A potted sapling.
            canvas.Rect(left + 29, 111, 21, 15, Wood);
            Plant(canvas, left + 39, 109, 0, sway);
            break;
        case 1:  // Two shoots.
            Plant(canvas, left + 39, 109, 0, sway);
            Plant(canvas, left + 58, 104, 0, sway);
            break;
        case 2:  // Runes.
            RuneTile(canvas, left + 41, 98 + sway, Blue);
            RuneTile(canvas, left + 66, 115, Gold);
            break;
        default:  // A staff head.
            canvas.Crystal(left + 39, 99 + sway, 12, Lilac);
            canvas.Spark(left + 39, 82 + sway, Gold);
            break;
    }
    ToolBox(canvas, middle + 29, 149);
}

void CharmGoods(Canvas& canvas, const Frame&, const Stall& stall) {
    const auto [slot, left, middle, accent, working, sway] = stall;
    // The charm floats over a cushion.
    canvas.Ellipse(middle, 122, 46, 16, Gold);
    canvas.Ellipse(middle, 120, 42, 13, Purple);
    // Slot 3 has the larger charm. Slot 0 has no case of its own below and shows the charm alone.
    Charm(canvas, middle, 105 + sway, slot == 3 ? 18 : 14, accent);
    switch (slot) {
        case 1:  // Warding runes.
            RuneTile(canvas, middle - 29, 113, Blue);
            RuneTile(canvas, middle + 29, 113, Cream);
            break;
        case 2:  // A card with two pips.
            canvas.Rect(middle - 33, 92, 14, 14, Cream);
            canvas.P(middle - 29, 96, Deep);
            canvas.P(middle - 23, 102, Deep);
            break;
        case 3:
            // The sparks move against each other: a sway of 2 puts them on rows 95 and 97, a sway
            // of -2 on rows 91 and 101.
            canvas.Spark(middle - 28, 93 + sway, Gold);
            canvas.Spark(middle + 29, 99 - sway, Mint);
            break;
        default: break;
    }
    WireSpool(canvas, left + 27, 145, accent);
    canvas.Crystal(left + 116, 141, 7, accent);
}

// Only the main piece takes the sway; the small side crystals and the stand have fixed rows, so
// they stay on the tray while it floats. Any slot but 0 to 2 gets the cut gem.
void CrystalShowpiece(Canvas& canvas, int slot, int x, int sway, Color32 gem) {
    switch (slot) {
        case 0:  // One great crystal.
            canvas.Crystal(x, 105 + sway, 24, gem);
            canvas.Crystal(x - 29, 118, 11, Blue);
            canvas.Crystal(x + 30, 119, 9, Lilac);
            break;
        case 1:  // A cluster.
            canvas.Crystal(x - 18, 110 + sway, 17, gem);
            canvas.Crystal(x + 8, 103 + sway, 21, gem);
            canvas.Crystal(x + 27, 117, 10, Cream);
            break;
        case 2:  // An orb.
            canvas.Circle(x, 105 + sway, 22, Deep);
            canvas.Circle(x, 105 + sway, 17, gem);
            canvas.Circle(x - 4, 101 + sway, 8, LightGold);
            RuneTile(canvas, x, 105 + sway, Cream);
            break;
        default:  // A cut gem on a stand.
            canvas.Rect(x - 23, 112, 46, 19, WoodDark);
            canvas.Rect(x - 19, 108, 38, 7, Gold);
            canvas.Diamond(x, 95 + sway, 21, gem);
            canvas.Diamond(x, 95 + sway, 12, Cream);
            canvas.Spark(x, 73 + sway, Gold);
            break;
    }
}

void CrystalGoods(Canvas& canvas, const Frame&, const Stall& stall) {
    constexpr std::array SanctumGems{Lilac, Gold, Rose, LightGold};
    const auto [slot, left, middle, accent, working, sway] = stall;
    // This replaces the colour of the goods only. The stall's trim, its keeper and the progress
    // bar go on using the accent.
    const Color32 gem = canvas.Location() == ObsidianSanctum ? SanctumGems[slot] : accent;
    // The tray.
    canvas.Rect(left + 26, 132, 100, 9, Steel);
    canvas.Rect(left + 29, 134, 94, 3, SteelLight);
    CrystalShowpiece(canvas, slot, middle, sway, gem);
    for (const int tool : {left + 29, left + 64, left + 99}) {
        canvas.Rect(tool, 143, 4, 9, Steel);
        canvas.Rect(tool + 1, 143, 1, 8, gem);
    }
    if (!working) return;
    canvas.Spark(middle - 28, 91 - sway, gem);
    canvas.Spark(middle + 29, 87 + sway, Cream);
}

// One room's entry. `room` is compared with the room on view, while `craftRoom` is the number that
// `Core::StallStation` takes; the two are separate numberings and must not be swapped.
struct Catalog {
    int room;
    int craftRoom;
    Color32 backdrop;
    std::array<Color32, SlotCount> accents;
    void (*goods)(Canvas&, const Frame&, const Stall&);
};

// Each room appears once, since the search does not stop at a match and would paint a second entry
// over the first. The array size has to grow with the rows.
constexpr std::array<Catalog, 4> Catalogs{{
    {Scriptorium, Scrolls, C(88, 78, 109), {Lilac, Pink, Blue, Gold}, ScriptoriumGoods},
    {StaffWorkshop, Staffs, C(112, 94, 77), {Lilac, Mint, Blue, Gold}, StaffGoods},
    {EnchantingRoom, Charms, C(98, 100, 108), {Lilac, Mint, Blue, Gold}, CharmGoods},
    {CrystalWorkshop, Crystals, C(68, 91, 111), {Lilac, Mint, Blue, Gold}, CrystalGoods},
}};

/// The last column and row of tiles run past the backdrop.
void TiledBackdrop(Canvas& canvas, Color32 color) {
    canvas.Rect(30, 54, 660, 149, color);
    for (int row = 0; row < 9; ++row) {
        for (int column = 0; column < 28; ++column) {
            const int x = 31 + 24 * column;
            const int y = 54 + 18 * row;
            canvas.Rect(x, y, 23, 16, Alternate(row + column, color, Lighten(color, 6)));
            canvas.Rect(x, y + 16, 23, 1, Darken(color, 14));
        }
    }
}

void OpenStall(Canvas& canvas, const Frame& frame, const Catalog& catalog, const Stall& stall, double progress) {
    // Room and slot offset the walk, so the keepers of neighbouring stalls are out of step.
    // Multiplying by 1.0 makes the sum a floating-point value, because braces refuse to narrow an
    // int.
    const Route keeper{
        .from = stall.left + 102, .to = stall.left + 120, .leg = 3.8, .phase = 1.0 * (frame.room + stall.slot)};
    // The table must precede the goods that stand on it, and the keeper follows both so as to walk
    // in front.
    Worktable(canvas, stall.left + 18, 120, 114, 35, Wood);
    catalog.goods(canvas, frame, stall);
    Walker(canvas, frame, keeper, 174, stall.accent, stall.slot % 2);
    // The producer's progress.
    canvas.Rect(stall.left + 18, 159, 75, 4, Ink);
    // The bar lies inside a one-pixel border, so 73 of the 75 columns can fill. Half done gives
    // 36.5, cut to 36; at 0 nothing shows.
    canvas.Rect(stall.left + 19, 160, Trunc(73 * progress), 2, stall.accent);
    if (stall.working) {
        canvas.Spark(stall.left + 38 + SinOffset(12, frame.Seconds() + stall.slot), 83 + stall.sway, stall.accent);
    }
}

void DrawStall(Canvas& canvas, const Frame& frame, const Catalog& catalog, int slot) {
    const int left = SlotLeft(slot);
    const int middle = left + 75;
    const Color32 accent = catalog.accents[slot];
    canvas.Rect(left + 4, 65, 142, 111, Deep);
    canvas.Rect(left + 7, 68, 136, 103, WoodDark);
    canvas.Rect(left + 9, 70, 132, 4, accent);
    canvas.Rect(left + 11, 76, 128, 88, Darken(catalog.backdrop, 9));
    const int station = Core::StallStation(catalog.craftRoom, slot);
    // Drawn before the lock is looked at, so a closed stall goes through the selection step as
    // well.
    RoomSelection(canvas, frame, station);

    const int recipe = Core::StationAt(station).recipe;
    // A closed recipe ends here, before its progress is read, so a locked stall has no goods,
    // keeper or bar.
    if (!frame.RecipeOpen(recipe)) {
        CoveredBench(canvas, left + 20, 108, 110, 48);
        LockSeal(canvas, middle, 124, accent);
        return;
    }
    const double progress = frame.Progress(recipe);
    const bool working = progress > 0;
    // The product is cut towards zero, so a sine of 0.9 gives 2.7 and then 2 pixels. The slot
    // again keeps neighbours out of step.
    const int sway = working ? SinOffset(3, 2.1 * frame.Seconds() + slot) : 0;
    OpenStall(canvas, frame, catalog, {slot, left, middle, accent, working, sway}, progress);
}

}  // namespace

void DrawProductCatalog(Canvas& canvas, const Frame& frame) {
    for (const Catalog& catalog : Catalogs) {
        if (catalog.room != frame.room) continue;
        // The backdrop is opaque and spans all the stalls, so it has to be laid once, before the
        // first of them.
        TiledBackdrop(canvas, catalog.backdrop);
        for (int slot = 0; slot < SlotCount; ++slot) DrawStall(canvas, frame, catalog, slot);
    }
}

}  // namespace Quorvel::Presentation
