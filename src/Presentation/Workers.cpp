/*
 * Draws people and the goods they carry. Walker turns a route and the frame's clock into a column,
 * a direction and a load and passes them to Worker, which lays down a shadow and then either blits
 * an atlas tile or builds the figure from rectangles. Courier draws a walker and puts a room's
 * goods on top during the outward leg. No state is kept between calls, so position and pose follow
 * from the arguments alone. Later shapes cover earlier ones, which makes the order of the drawing
 * calls matter.
 */
#include "Presentation/Workers.h"

#include <array>

#include "Presentation/Canvas.h"
#include "Presentation/Frame.h"
#include "Presentation/Goods.h"
#include "Presentation/Palette.h"
#include "Presentation/PixelMath.h"
#include "Presentation/WorkerPatrol.h"

namespace Quorvel::Presentation {
namespace {

struct CoatTile {
    Color32 coat;
    int tile;
};

constexpr std::array<CoatTile, 6> CoatTiles{
    {{Green, 112}, {Lilac, 100}, {Rose, 99}, {Teal, 111}, {Blue, 87}, {Purple, 84}}};
constexpr int LightSkinTile = 85;
constexpr int DarkSkinTile = 86;

// A listed coat settles the tile by itself, and skin counts only for other coats: Teal gives 111
// with either skin, while an unlisted coat gives 86 for skin 1 and 85 for skin 0.
int WorkerTile(const WorkerLook& look) {
    for (const auto& [coat, tile] : CoatTiles) {
        if (Same(coat, look.coat)) return tile;
    }
    return look.skin != 0 ? DarkSkinTile : LightSkinTile;
}

void Parcel(Canvas& canvas, int x, int y) {
    canvas.Rect(x, y, 8, 9, WoodLight);
    canvas.Rect(x + 2, y - 2, 4, 3, WoodDark);
}

/// A crate or a tray, held in front by a figure standing on `base`.
void HeldInFront(Canvas& canvas, int x, int base, Carrying carrying) {
    if (carrying == Carrying::Crate) Crate(canvas, x, base - 3, Mint);
    if (carrying == Carrying::Tray) {
        canvas.Rect(x - 7, base - 6, 16, 4, WoodLight);
        Bottle(canvas, x - 3, base - 15, Pink);
        Bottle(canvas, x + 4, base - 15, Teal);
    }
}

void AtlasWorker(Canvas& canvas, int x, int feet, int bob, const WorkerLook& look) {
    canvas.BlitTile(WorkerTile(look), x - 16, feet - bob - 32, 2, look.facingLeft);
    // The load hangs from `feet`, not from the bobbing height, so it stays level while the atlas
    // figure moves.
    HeldInFront(canvas, x, feet, look.carrying);
    if (look.carrying == Carrying::Parcel) Parcel(canvas, x + 10, feet - 12);
}

void DrawnHead(Canvas& canvas, int x, int base, Color32 skin, const WorkerLook& look) {
    canvas.Rect(x - 5, base - 23, 12, 9, Ink);
    canvas.Rect(x - 4, base - 22, 10, 7, skin);
    // Hair.
    canvas.Rect(x - 5, base - 23, 11, 3, WoodDark);
    canvas.Rect(x - 5, base - 21, 2, 4, WoodDark);
    // Eyes and cheek.
    const int front = look.facingLeft ? x - 4 : x + 4;
    canvas.P(x, base - 19, Ink);
    canvas.P(front, base - 19, Ink);
    canvas.P(front, base - 16, Pink);
    // Hat.
    canvas.Rect(x - 7, base - 23, 15, 2, look.coat);
    canvas.Rect(x - 4, base - 27, 10, 4, look.coat);
    canvas.Rect(x - 2, base - 29, 6, 3, look.coat);
    canvas.Rect(x - 4, base - 25, 10, 2, Cream);
}

void DrawnWorker(Canvas& canvas, int x, int feet, int bob, const WorkerLook& look) {
    // Whatever is placed from `base` rises with the bob. The legs grow by the same amount, so they
    // still end at `feet`.
    const int base = feet - bob;
    const Color32 skin = look.skin != 0 ? C(174, 113, 91) : C(238, 186, 142);
    // Legs and shoes.
    for (const int leg : {x - 5, x + 2}) canvas.Rect(leg, base - 6, 4, bob + 6, Deep);
    canvas.Rect(x - 6, base, 5, 2, Ink);
    // The shoes move against each other: bob 0 puts them at `feet` and `feet - 1`, bob 1 at `feet
    // - 1` and `feet`.
    canvas.Rect(x + 2, feet + bob - 1, 5, 2, Ink);
    // Coat.
    canvas.Rect(x - 7, base - 15, 15, 12, Ink);
    canvas.Rect(x - 6, base - 14, 13, 10, look.coat);
    canvas.Rect(x - 3, base - 14, 5, 10, Lighten(look.coat, 16));
    canvas.Rect(x - 6, base - 5, 13, 2, Darken(look.coat, 14));
    DrawnHead(canvas, x, base, skin, look);
    for (const int arm : {x - 9, x + 7}) {
        canvas.Rect(arm, base - 12, 3, 6, look.coat);
        canvas.Rect(arm, base - 7, 3, 2, skin);
    }

    HeldInFront(canvas, x, base, look.carrying);
    if (look.carrying == Carrying::Parcel) Parcel(canvas, x + 8, base - 8);
    if (look.carrying == Carrying::Nothing) {
        // Idle hands hold a note.
        canvas.Rect(x - 2, base - 12, 6, 7, Cream);
        canvas.P(x, base - 11, Gold);
    }
}

}  // namespace

// Halfway through the outward leg the position is 0.5, so a route from 100 to 200 gives 150. A
// `leg` of 0 counts as unusable and keeps the figure at `from`.
int Route::X(const Frame& frame) const {
    return Lerp(from, to, WorkerPatrol::Position(frame.Seconds(), leg, phase));
}

// This follows the half of the round trip, not the columns, so figures look where they walk when
// `from` is left of `to`.
bool Route::FacingLeft(const Frame& frame) const {
    return WorkerPatrol::FacingLeft(frame.Seconds(), leg, phase);
}

void Worker(Canvas& canvas, const Frame& frame, int x, int feet, const WorkerLook& look) {
    // The step flips six times a second, and the column shifts it so that figures apart from each
    // other do not bob together. Column 110 at time 1 gives 5.5 + 6 = 11.5, cut to 11, so bob is
    // 1.
    const int bob = look.walk ? Trunc(static_cast<float>(x) * 0.05f + frame.time * 6) % 2 : 0;
    canvas.Ellipse(x, feet, 8, 2, C(71, 80, 84));
    if (canvas.HasAtlas()) {
        AtlasWorker(canvas, x, feet, bob, look);
    } else {
        DrawnWorker(canvas, x, feet, bob, look);
    }
}

void Walker(Canvas& canvas, const Frame& frame, const Route& route, int feet, Color32 coat, int skin,
            Carrying outbound) {
    const bool returning = route.FacingLeft(frame);
    Worker(canvas, frame, route.X(frame), feet,
           {.coat = coat,
            .skin = skin,
            .walk = true,
            .carrying = returning ? Carrying::Nothing : outbound,
            .facingLeft = returning});
}

void Courier(Canvas& canvas, const Frame& frame, int room, const Route& route, int feet, Color32 coat) {
    Walker(canvas, frame, route, feet, coat, room % 2);
    // The goods come after the figure so that they lie over it. The same route and frame feed both
    // calls, which keeps them in one column.
    if (frame.IsDelivering(room) && !route.FacingLeft(frame)) TransportLoad(canvas, frame, room, route.X(frame), feet);
}

void TransportLoad(Canvas& canvas, const Frame& frame, int room, int x, int feet) {
    switch (room) {
        case Potions:
            canvas.Rect(x - 9, feet - 6, 19, 4, WoodLight);
            Bottle(canvas, x - 5, feet - 16, Pink);
            Bottle(canvas, x + 3, feet - 16, Teal);
            break;
        case Scrolls: ScrollSheet(canvas, x - 10, feet - 16, 22, 10); break;
        case Staffs: DrawStaff(canvas, x + 9, feet - 3, 28, Lilac); break;
        case Charms: Charm(canvas, x, feet - 12, 7, Gold); break;
        default: canvas.Crystal(x, feet - 12, 8, Blue); break;
    }
    if (frame.RareEnabled(room)) {
        canvas.Spark(x - 12, feet - 20, LightGold);
        canvas.P(x + 12, feet - 13, Cream);
    }
}

}  // namespace Quorvel::Presentation
