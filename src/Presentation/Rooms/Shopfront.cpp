/*
 * Paints the Shopfront from back to front, since later shapes cover earlier ones: receiving bays
 * along the back, the counter with its customers in the middle, then boards, chairs and couriers,
 * and last the ledge and doorway. Bays and couriers are placed by the same pitch from the crafting
 * room's index, so each courier walks below its own bay.
 */
#include "Presentation/RoomViews.h"

#include <array>

#include "Core/Stations.h"
#include "Presentation/Bays.h"
#include "Presentation/Canvas.h"
#include "Presentation/CounterKeeper.h"
#include "Presentation/Frame.h"
#include "Presentation/Furniture.h"
#include "Presentation/Goods.h"
#include "Presentation/Palette.h"
#include "Presentation/RoomShell.h"
#include "Presentation/SalesCounter.h"
#include "Presentation/Workers.h"

namespace Quorvel::Presentation {
namespace {

constexpr int CounterStation = Core::CounterStation;
// With bays 120 wide this leaves gaps of 10: room 1's bay starts at 35 + 130 = 165, and its
// courier walks between 195 and 245.
constexpr int BayPitch = 130;
/// The counter and its customers stand this much higher here than on the single floor.
constexpr int CounterLift = 65;

void ShopSign(Canvas& canvas) {
    canvas.Rect(238, 20, 244, 25, WoodDark);
    canvas.Rect(241, 23, 238, 19, C(59, 92, 86));
    Bottle(canvas, 300, 25, Pink);
    ScrollSheet(canvas, 350, 27, 28, 10);
    DrawStaff(canvas, 418, 39, 16, Lilac);
}

void OrderBoard(Canvas& canvas, int x, int y, int w, int h) {
    // The frame, and the paper pinned in it.
    canvas.Rect(x, y, w, h, Ink);
    // Each layer is inset 3 pixels further, so the ones beneath show as borders.
    canvas.Rect(x + 3, y + 3, w - 6, h - 6, Wood);
    canvas.Rect(x + 6, y + 6, w - 12, h - 12, C(101, 81, 70));
    canvas.Rect(x + 9, y + 9, w - 18, h - 18, Cream);
    canvas.Circle(x + 25, y + 12, 3, Rose);
    canvas.Circle(x + w - 25, y + 12, 3, Teal);
    // A rule, two stamps and the header.
    canvas.Rect(x + 18, y + 18, w - 36, 1, WoodLight);
    canvas.Circle(x + 22, y + h - 17, 4, Rose);
    canvas.Circle(x + w - 22, y + h - 17, 5, Gold);
    canvas.Rect(x + 35, y + 5, 42, 3, WoodLight);
}

void ArrivingCouriers(Canvas& canvas, const Frame& frame) {
    constexpr std::array<Color32, CraftingRoomCount> Coats{Green, Lilac, Gold, Gold, Gold};
    for (int room = 0; room < CraftingRoomCount; ++room) {
        // The phase grows by 2.1 a room, which keeps the couriers from walking in step.
        const Route route{.from = 65 + BayPitch * room, .to = 115 + BayPitch * room, .leg = 4.5, .phase = 2.1 * room};
        Courier(canvas, frame, room, route, 222, Coats[room]);
    }
}

}  // namespace

void DrawShopfront(Canvas& canvas, const Frame& frame) {
    RoomBase(canvas, Shopfront);
    LabWindow(canvas, 45, 20, 143, 29, Teal);
    LabWindow(canvas, 532, 20, 143, 29, Teal);
    ShopSign(canvas);
    for (int room = 0; room < CraftingRoomCount; ++room)
        ReceivingBay(canvas, frame, room, 35 + BayPitch * room, 71, 120);
    Conveyor(canvas, 192, C(58, 82, 80), 43, 200, C(164, 177, 149));

    RoomSelection(canvas, frame, CounterStation);
    // The lift covers just these two calls; the selection frame before them and the perk marks
    // after them are drawn unshifted.
    canvas.Shift(0, -CounterLift, [&] {
        RetailCounter(canvas, frame);
        Customers(canvas, frame);
    });
    DrawCounterPerkMarks(canvas, frame);

    OrderBoard(canvas, 36, 239, 110, 83);
    MerchandiseCabinet(canvas, 575, 239, 110, 83, true);
    // Room decor replaces this left-hand chair; the right-hand one stays.
    if (!frame.style.HasRoomDecor(Shopfront)) ReadingChair(canvas, 83, 356, Teal);
    ReadingChair(canvas, 640, 356, Rose);
    ArrivingCouriers(canvas, frame);
    RoomFront(canvas, Shopfront);
}

}  // namespace Quorvel::Presentation
