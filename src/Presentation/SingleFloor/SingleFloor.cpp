/*
 * Composes the single-floor view by calling the drawing functions of the other parts in a fixed
 * order, from floor and walls to the front wall. The order is what makes nearer things cover
 * farther ones, and the same frame goes to every part that changes.
 */
#include "Presentation/SingleFloor/SingleFloor.h"

#include "Presentation/Canvas.h"
#include "Presentation/Frame.h"
#include "Presentation/Palette.h"
#include "Presentation/SalesCounter.h"
#include "Presentation/SingleFloor/GrowPlots.h"
#include "Presentation/SingleFloor/ProcessingLine.h"
#include "Presentation/SingleFloor/Stores.h"
#include "Presentation/SingleFloor/WorkshopHall.h"
#include "Presentation/Workers.h"

namespace Quorvel::Presentation {
namespace {

/// Each carrier has a load on the way out while its crafting room is delivering.
void WorkCarriers(Canvas& canvas, const Frame& frame) {
    const auto load = [&](CraftingRoom room, Carrying goods) {
        return frame.IsDelivering(room) ? goods : Carrying::Nothing;
    };
    Walker(canvas, frame, {.from = 93, .to = 320, .leg = 5}, 194, Green, 1, load(Potions, Carrying::Crate));
    Walker(canvas, frame, {.from = 127, .to = 205, .leg = 4, .phase = 1}, 208, Lilac, 0,
           load(Scrolls, Carrying::Crate));
    Walker(canvas, frame, {.from = 530, .to = 625, .leg = 5, .phase = 2}, 320, Gold, 1, load(Staffs, Carrying::Tray));
}

}  // namespace

void DrawSingleFloor(Canvas& canvas, const Frame& frame) {
    FloorAndWalls(canvas);
    DrawRoutes(canvas, frame);
    // The regions set how many plots are drawn, but GrowPlot places them by its own pitch.
    for (int plot = 0; plot < std::ssize(ProducerRegions); ++plot) GrowPlot(canvas, frame, plot);
    RawReceiving(canvas, frame);
    ProcessingLine(canvas, frame);
    StockRoom(canvas, frame);
    // Painted after plots, line and stores, so the carriers walk in front of them.
    WorkCarriers(canvas, frame);
    RetailCounter(canvas, frame);
    Customers(canvas, frame);
    FrontWall(canvas);
}

}  // namespace Quorvel::Presentation
