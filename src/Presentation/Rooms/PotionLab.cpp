/*
 * Paints the Potion Lab from the back wall to the front ledge, later shapes covering earlier ones.
 * A row of four plots fills the back, each with its own lock and gardener, while the brewing table
 * in front has no lock. A plot's progress makes its plants sway and its gardener walk; the
 * crafting flag drives the vats and the two brewers.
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
#include "Presentation/StationLayout.h"
#include "Presentation/Tools.h"
#include "Presentation/Workers.h"

namespace Quorvel::Presentation {
namespace {

constexpr int CraftingStation = Core::TeamStationOf(Potions);

/// A bed of the plot's crop under a grow lamp. Drawn where the first plot lies.
void GrowingBed(Canvas& canvas, const Frame& frame, int plot) {
    const bool growing = frame.Progress(plot) > 0;

    canvas.Rect(61, 95, 116, 72, Ink);
    canvas.Rect(64, 98, 110, 64, Wood);
    canvas.Rect(67, 100, 104, 54, C(66, 76, 68));
    for (int row = 0; row < 2; ++row) {
        for (int column = 0; column < 4; ++column) {
            // Neighbouring columns are 1 apart in angle, so the sway passes along the bed like a
            // wave. Both rows move alike, and an idle bed stands still.
            const int sway = growing ? SinOffset(1.5, 2 * frame.time + static_cast<float>(column)) : 0;
            Plant(canvas, 80 + 25 * column, 122 + 25 * row, plot, sway);
        }
    }
    // The grow lamp on its posts.
    canvas.Rect(60, 86, 118, 6, Deep);
    canvas.Rect(62, 87, 114, 3, SteelLight);
    canvas.Rect(65, 92, 108, 2, Lighten(PlotColor(plot), 28));
    for (const int post : {60, 175}) canvas.Rect(post, 92, 3, 74, Steel);
    // The front of the bed.
    canvas.Rect(63, 158, 112, 7, WoodLight);
    canvas.Rect(65, 159, 108, 1, Cream);
}

/// The lab's plots are stations 0 to 3 and grow recipes 0 to 3.
void Plot(Canvas& canvas, const Frame& frame, int plot) {
    // One coat per plot, looked up without a bounds check, so more than four slots would need more
    // coats.
    constexpr std::array GardenerCoats{Green, Rose, Blue, Gold};
    const int x = SlotPitch * plot;

    LabWindow(canvas, x + 67, 22, 103, 25, Alternate(plot, Teal, Blue));
    canvas.Rect(x + 48, 66, 140, 108, C(83, 109, 104));
    canvas.Rect(x + 50, 68, 136, 104, C(102, 125, 112));
    canvas.Rect(x + 53, 70, 130, 2, PlotColor(plot));
    RoomSelection(canvas, frame, plot);

    if (frame.RecipeOpen(plot)) {
        // The shift carries the bed's fixed coordinates over to this plot. The gardener is drawn
        // outside it, which is why x is added to its position.
        canvas.Shift(x, 0, [&] { GrowingBed(canvas, frame, plot); });
        Worker(canvas, frame, x + 156, 174,
               {.coat = GardenerCoats[plot], .skin = plot % 2, .walk = frame.Progress(plot) > 0});
    } else {
        CoveredBench(canvas, x + 62, 103, 112, 56);
        // The seal is centred on the covered bench: 62 + 112 / 2 = 118.
        LockSeal(canvas, x + 118, 125, PlotColor(plot));
    }
}

void BrewingTable(Canvas& canvas, const Frame& frame, bool crafting) {
    Worktable(canvas, 185, 251, 351, 72, Wood);
    Vat(canvas, frame, 264, 293, Pink, crafting);
    Vat(canvas, frame, 426, 293, Teal, crafting);
    // The pipe between the vats, with its valve.
    canvas.Rect(278, 238, 138, 4, Deep);
    canvas.Rect(279, 239, 136, 1, Gold);
    // The pipe and its spouts come after the vats so that they run in front of them; the spouts
    // hang from the two ends of the pipe.
    for (const int spout : {277, 414}) canvas.Rect(spout, 241, 4, 18, Steel);
    canvas.Circle(348, 240, 6, Rose);
    canvas.Circle(348, 240, 2, Gold);
    // A rack of filled bottles.
    canvas.Rect(310, 271, 75, 7, Deep);
    canvas.Rect(312, 273, 71, 3, Steel);
    for (int i = 0; i < 4; ++i) Bottle(canvas, 319 + 18 * i, 260, Alternate(i, Pink, Teal));
    // A packed box.
    canvas.Rect(490, 269, 25, 19, WoodLight);
    canvas.Rect(501, 270, 3, 17, Cream);
}

/// Three sacks in a row from `left` on.
void SeedSacks(Canvas& canvas, int left, int bottom, Color32 label) {
    // Sacks 13 wide at steps of 16 leave gaps of three pixels: left = 49 puts them at 49, 65 and
    // 81.
    for (const int x : {left, left + 16, left + 32}) {
        canvas.Rect(x, bottom - 17, 13, 17, C(167, 151, 113));
        canvas.Rect(x + 2, bottom - 20, 9, 4, WoodLight);
        canvas.Rect(x + 4, bottom - 12, 5, 6, label);
    }
}

}  // namespace

void DrawPotionLab(Canvas& canvas, const Frame& frame) {
    // Taken straight from the frame: no recipe check guards the brewing team, so its upgrades and
    // gauge are drawn even while plots are still covered.
    const bool crafting = frame.Crafting(Potions);

    RoomBase(canvas, PotionLab);
    for (int plot = 0; plot < SlotCount; ++plot) Plot(canvas, frame, plot);
    Conveyor(canvas, 204, C(61, 88, 81), 54, 211, C(148, 168, 139));
    // Laid down before the table, which then stands over the frame.
    RoomSelection(canvas, frame, CraftingStation);

    BrewingTable(canvas, frame, crafting);
    DrawCraftingUpgrades(canvas, frame, Potions);
    Worker(canvas, frame, 316, 327, {.coat = Lilac, .walk = crafting});
    Worker(canvas, frame, 493, 327, {.coat = Rose, .skin = 1, .walk = crafting});
    CraftGauge(canvas, frame, Potions, 326, 308, 58);

    // Room decor replaces both rows of sacks and this plant together; the barrels beside them
    // stay.
    if (!frame.style.HasRoomDecor(PotionLab)) {
        SeedSacks(canvas, 49, 281, Mint);
        SeedSacks(canvas, 49, 304, Pink);
        PotPlant(canvas, 56, 341);
    }
    BarrelRoom(canvas, 116, 328);
    ShippingBay(canvas, frame, Potions, 580, 292);
    Courier(canvas, frame, Potions, ShippingRoute(Potions), 365, Green);
    RoomFront(canvas, PotionLab);
}

}  // namespace Quorvel::Presentation
