/*
 * Draws the stations a crafting room's goods pass through: the craft gauge, the shipping bay where
 * finished goods wait, and the Shopfront's receiving bay. Everything is read afresh from the Frame
 * and painted back to front, so the order of the calls decides what covers what. The same shipment
 * progress drives the bars of both bays, which keeps the two ends of a delivery in step.
 */
#include "Presentation/Bays.h"

#include <algorithm>
#include <cmath>

#include "Presentation/Canvas.h"
#include "Presentation/Frame.h"
#include "Presentation/Goods.h"
#include "Presentation/Palette.h"
#include "Presentation/PixelMath.h"

namespace Quorvel::Presentation {
namespace {

constexpr int MostCratesShown = 6;

// Any room other than Potions and Scrolls gets Gold, Crystals included; ReceivingBay replaces that
// with Blue for its own line.
Color32 GaugeColor(int room) {
    if (room == Potions) return Mint;
    return room == Scrolls ? Lilac : Gold;
}

/// The barred window at the top of a receiving bay, with a sample of what arrives there.
void SampleWindow(Canvas& canvas, const Frame& frame, int room, int x, int y, int width) {
    canvas.Rect(x + 8, y + 8, width - 16, 29, WoodDark);
    canvas.Rect(x + 10, y + 10, width - 20, 25, C(63, 87, 83));
    // At the default width of 180 this gives five bars, at x + 22 to x + 142. The sample is
    // painted after them and so stands in front.
    for (int bar = x + 22; bar < x + width - 15; bar += 30) canvas.Rect(bar, y + 12, 3, 20, Steel);

    const int middle = x + width / 2;
    switch (room) {
        case Potions: Bottle(canvas, middle, y + 15, Pink, 2); break;
        case Scrolls: ScrollSheet(canvas, middle - 17, y + 19, 34, 13); break;
        case Staffs: DrawStaff(canvas, middle, y + 35, 21, Lilac); break;
        case Charms: Charm(canvas, middle, y + 25, 8, Gold); break;
        default: canvas.Crystal(middle, y + 25, 9, Blue); break;
    }
    if (frame.RareEnabled(room)) {
        canvas.Spark(middle + 21, y + 18, LightGold);
        canvas.Spark(middle - 22, y + 28, Lilac);
    }
}

/// Every bay's shelf shows the fill of the shop's whole stock.
void StockShelf(Canvas& canvas, const Frame& frame, int x, int y, int width) {
    canvas.Rect(x + 8, y + 73, width - 16, 23, Wood);
    canvas.Rect(x + 6, y + 71, width - 12, 5, WoodLight);

    // A width of 180 gives 156 / 23 = 6 places. The lower limit of 1 keeps a shelf narrower than
    // 47 from having none.
    const int places = std::max(1, (width - 24) / 23);
    // Rounding up shows a crate as soon as there is any stock: with six places a fill of 0.01
    // gives one crate, 0.5 gives three, and 0 leaves the shelf empty.
    const int crates = Trunc(std::ceil(frame.stockFill * places));
    for (int i = 0; i < crates; ++i) {
        const int crate = x + 18 + 23 * i;
        canvas.Rect(crate - 8, y + 58, 18, 14, WoodLight);
        canvas.Rect(crate - 6, y + 60, 14, 11, Wood);
        canvas.Rect(crate, y + 58, 2, 14, Cream);
    }
}

}  // namespace

void CraftGauge(Canvas& canvas, const Frame& frame, int room, int x, int y, int width) {
    canvas.Rect(x, y, width, 6, Deep);
    const double progress = frame.CraftProgress(room);
    if (progress > 0) canvas.Rect(x + 1, y + 1, BarLength(progress, width - 2), 4, GaugeColor(room));
}

void ShippingBay(Canvas& canvas, const Frame& frame, int room, int x, int y) {
    canvas.Rect(x, y, 102, 53, Deep);
    canvas.Rect(x + 3, y + 3, 96, 43, WoodDark);
    canvas.Rect(x + 4, y + 4, 94, 5, WoodLight);
    // One crate for each good that waits, three to a row.
    for (int i = 0; i < std::min(MostCratesShown, frame.RoomReady(room)); ++i) {
        const int left = x + 7 + 32 * (i % 3);
        const int top = y + 14 + 17 * (i / 3);
        canvas.Rect(left, top, 21, 13, WoodLight);
        canvas.Rect(left + 1, top + 2, 19, 10, Wood);
        canvas.Rect(left + 9, top, 3, 13, Cream);
    }
    // The delivery bar and the way out.
    canvas.Rect(x + 7, y + 46, 88, 5, Ink);
    if (frame.IsDelivering(room)) canvas.Rect(x + 8, y + 47, BarLength(frame.ShipmentProgress(room), 86), 3, Mint);
    canvas.Arrow(x + 87, y + 7, true, Cream);
}

Route ShippingRoute(int room) {
    // The end points are shared, but leg and phase grow with the room number, so couriers drift
    // apart: room 2 gets a leg of 5.3 and a phase of 2.6.
    return {.from = 548, .to = 670, .leg = 4.4 + 0.45 * room, .phase = 1.3 * room};
}

void ReceivingBay(Canvas& canvas, const Frame& frame, int room, int x, int y, int width) {
    canvas.Rect(x, y, width, 111, Deep);
    canvas.Rect(x + 4, y + 4, width - 8, 103, C(83, 109, 104));
    SampleWindow(canvas, frame, room, x, y, width);
    StockShelf(canvas, frame, x, y, width);

    // The delivery line fills while goods are on their way, and lies dim otherwise.
    const Color32 accent = room == Crystals ? Blue : GaugeColor(room);
    // While a delivery runs, the bright line has no dim track beneath it; the dim line at full
    // length belongs to the idle state alone.
    if (frame.IsDelivering(room)) {
        TransportLoad(canvas, frame, room, x + width / 2, y + 63);
        canvas.Rect(x + 18, y + 101, BarLength(frame.ShipmentProgress(room), width - 36), 3, accent);
    } else {
        canvas.Rect(x + 18, y + 101, width - 36, 3, Darken(accent, 55));
    }
}

}  // namespace Quorvel::Presentation
