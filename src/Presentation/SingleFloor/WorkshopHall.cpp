/*
 * Paints the hall around the single-floor layout with rectangles, lines and arrows at fixed pixel
 * positions. There is no depth: what is painted later covers what came before, so the order of
 * calls decides what lies in front. FloorAndWalls fills the whole canvas and therefore has to come
 * first, DrawRoutes marks the floor it leaves, and FrontWall goes on last. Of the frame, only the
 * number of unlocked plots is read.
 */
#include "Presentation/SingleFloor/WorkshopHall.h"

#include "Presentation/Canvas.h"
#include "Presentation/Frame.h"
#include "Presentation/Furniture.h"
#include "Presentation/Palette.h"
#include "Presentation/PixelMath.h"
#include "Presentation/RoomShell.h"

namespace Quorvel::Presentation {
namespace {

// Each 23 by 16 brick sits in a 24 by 18 cell, so the background shows through as mortar. Odd
// courses start at x = -12, half a brick to the left, which staggers the joints without leaving a
// gap at the edge.
void MottledBricks(Canvas& canvas) {
    canvas.Rect(0, 0, Canvas::Width, Canvas::Height, C(44, 63, 66));
    for (int y = 0; y < Canvas::Height; y += 18) {
        for (int x = -12 * (y / 18 % 2); x < Canvas::Width; x += 24) {
            canvas.Rect(x, y, 23, 16, C(47 + Hash(x + y) % 7, 66 + Hash(x) % 7, 68 + Hash(y) % 7));
            canvas.Rect(x + 2, y + 1, 18, 1, C(56, 77, 76));
        }
    }
}

void ChequeredFloor(Canvas& canvas) {
    canvas.Rect(14, 22, 692, 367, Ink);
    canvas.Rect(20, 29, 680, 353, Floor);
    FloorTiles(canvas, 51, Floor, FloorLight, FloorEdge);
}

void HallWindow(Canvas& canvas, int x) {
    constexpr Color32 Glint = C(173, 199, 185);
    // Frame and glass.
    canvas.Rect(x, 18, 77, 24, WoodDark);
    canvas.Rect(x + 2, 20, 73, 20, C(81, 123, 133));
    canvas.Rect(x + 3, 21, 71, 7, C(121, 163, 163));
    // Mullions, transom and sill.
    canvas.Rect(x + 25, 20, 2, 20, Cream);
    canvas.Rect(x + 50, 20, 2, 20, Cream);
    canvas.Rect(x + 2, 29, 73, 1, Cream);
    canvas.Rect(x - 2, 41, 81, 3, WoodLight);
    canvas.Line(x + 5, 22, x + 11, 28, Glint);
    canvas.Line(x + 56, 23, x + 62, 28, Glint);
}

void BackWall(Canvas& canvas) {
    canvas.Rect(15, 12, 690, 40, Ink);
    canvas.Rect(19, 14, 682, 34, C(175, 169, 148));
    // Top edge, trim and its shadow.
    canvas.Rect(19, 14, 682, 4, Cream);
    canvas.Rect(19, 45, 682, 8, Teal);
    canvas.Rect(19, 51, 682, 3, Deep);
    for (int x = 32; x <= 572; x += 108) HallWindow(canvas, x);
}

// The face sits off centre in its outline: one dark pixel on the outer side and two on the side
// towards the room, mirrored on the right.
void SidePillars(Canvas& canvas) {
    constexpr Color32 Face = C(179, 164, 140);
    canvas.Rect(15, 50, 8, 332, Ink);
    canvas.Rect(697, 50, 8, 332, Ink);
    canvas.Rect(16, 50, 5, 332, Face);
    canvas.Rect(699, 50, 5, 332, Face);
}

void Grate(Canvas& canvas, int x) {
    canvas.Rect(x, 180, 24, 5, Deep);
    for (int bar = 0; bar < 6; ++bar) canvas.Rect(x + 2 + 4 * bar, 180, 1, 5, Steel);
}

void Lamp(Canvas& canvas, int x, int y) {
    // Shade.
    canvas.Rect(x - 14, y - 3, 29, 3, Deep);
    canvas.Rect(x - 11, y - 7, 23, 4, Teal);
    canvas.Rect(x - 7, y - 10, 15, 4, Teal);
    // Light.
    canvas.Rect(x - 12, y, 25, 3, Gold);
    canvas.Rect(x - 7, y, 15, 2, Cream);
}

// The light strips stop at row 387, so the lowest three of the nine ink rows remain as a dark
// base.
void LowWall(Canvas& canvas, int x, int width) {
    canvas.Rect(x, 382, width, 9, Ink);
    canvas.Rect(x + 2, 382, width - 4, 4, C(180, 166, 143));
    canvas.Rect(x + 2, 386, width - 4, 2, C(134, 130, 119));
}

}  // namespace

void FloorAndWalls(Canvas& canvas) {
    MottledBricks(canvas);
    ChequeredFloor(canvas);
    BackWall(canvas);
    SidePillars(canvas);
    // The band of floor on which the plots stand.
    canvas.Rect(24, 56, 672, 119, C(92, 114, 105));
    canvas.Rect(24, 173, 672, 3, C(59, 86, 78));
    for (const int x : {155, 371, 587}) Grate(canvas, x);
    // The rail between the workshop and the sales floor.
    canvas.Rect(27, 296, 666, 4, C(68, 89, 92));
    canvas.Rect(27, 298, 666, 1, C(140, 161, 146));
    // The cord ends behind the shade, which covers rows 32 to 41, so cord and lamp must share the
    // same x.
    for (const int x : {165, 544}) {
        canvas.Line(x, 14, x, 41, Ink);
        Lamp(canvas, x, 42);
    }
}

void DrawRoutes(Canvas& canvas, const Frame& frame) {
    constexpr Color32 Marking = C(139, 157, 140);
    for (int x = 112; x <= 605; x += 29) canvas.Arrow(x, 192, true, C(129, 152, 139));
    for (int x = 129; x <= 624; x += 33) canvas.Arrow(x, 294, true, C(145, 153, 143));
    canvas.Line(96, 181, 96, 211, Marking);
    canvas.Line(626, 279, 626, 323, Marking);
    canvas.Arrow(626, 311, false, C(147, 164, 146));
    // The feed pipe.
    canvas.Rect(34, 169, 640, 2, Deep);
    canvas.Rect(34, 168, 640, 1, SteelLight);
    // Risers follow a pitch of 108: plot 0 has its riser at x = 83, plot 1 at 191. They reach down
    // to row 169 and so join the pipe; with nothing unlocked there are none.
    for (int plot = 0; plot < frame.unlocked; ++plot) {
        canvas.Rect(83 + 108 * plot, 160, 3, 10, Deep);
        canvas.Rect(84 + 108 * plot, 160, 1, 9, SteelLight);
    }
}

// The two walls leave x = 378 to 569 open, and the threshold and mat lie in that gap.
void FrontWall(Canvas& canvas) {
    LowWall(canvas, 14, 364);
    LowWall(canvas, 570, 136);
    // Threshold and mat.
    canvas.Rect(379, 383, 189, 3, WoodLight);
    canvas.Rect(382, 386, 182, 3, Wood);
    canvas.Rect(399, 402, 149, 9, Deep);
    canvas.Rect(401, 403, 145, 6, C(130, 104, 98));
    for (int x = 406; x <= 542; x += 8) canvas.Rect(x, 404, 1, 4, WoodLight);
    // Lanterns on their brackets.
    Lantern(canvas, 27, 334);
    Lantern(canvas, 691, 334);
    canvas.Rect(19, 335, 7, 2, WoodDark);
    canvas.Rect(692, 335, 8, 2, WoodDark);
}

}  // namespace Quorvel::Presentation
