/*
 * Paints the shell that the rooms share, in two passes around a room's own furniture. RoomBase has
 * to go first, because it covers the whole canvas; RoomFront goes last, so that the ledge and
 * doorway overlap whatever stands at the front edge. Both take their colours from ShellOf with the
 * same kind, which keeps walls and ledge matched. Coordinates are canvas pixels, and later shapes
 * cover earlier ones.
 */
#include "Presentation/RoomShell.h"

#include <array>

#include "Presentation/Canvas.h"
#include "Presentation/Frame.h"
#include "Presentation/Furniture.h"
#include "Presentation/Palette.h"
#include "Presentation/PixelMath.h"
#include "Presentation/StationLayout.h"

namespace Quorvel::Presentation {
namespace {

struct ShellColors {
    Color32 wall;
    Color32 floor;
    Color32 band;
    Color32 trim;
    Color32 mat = Teal;
    Color32 matStripe = Mint;
};

// Indexed by room kind, so the rows have to keep the order of the room constants. A row that stops
// after the trim gets the default Teal mat with Mint stripes.
constexpr std::array<ShellColors, ViewRoomCount> Shells{{
    {C(48, 72, 70), C(110, 129, 120), C(177, 171, 149), Teal},
    {C(57, 53, 76), C(110, 104, 125), C(165, 155, 169), Purple, Rose},
    {C(71, 59, 50), C(138, 111, 82), C(176, 151, 120), Wood, Wood, Gold},
    {C(44, 65, 69), C(126, 139, 136), C(177, 171, 149), Teal},
    {C(67, 65, 61), C(129, 125, 112), C(191, 181, 151), Gold},
    {C(41, 64, 82), C(104, 128, 149), C(157, 181, 191), Blue},
}};

// A kind outside the table, such as -1, gets the Shopfront's wall with the Potion Lab's floor and
// band instead of reading past the array.
ShellColors ShellOf(int kind) {
    if (kind >= 0 && kind < ViewRoomCount) return Shells[kind];
    return {Shells[Shopfront].wall, Shells[PotionLab].floor, Shells[PotionLab].band, Teal};
}

/// The dark outline of the room; the brick wall shows only around it.
constexpr int RoomLeft = 14;
constexpr int RoomTop = 11;
// Right and bottom are the first column and row past the outline, so the room is 706 - 14 = 692
// wide and 387 - 11 = 376 high.
constexpr int RoomRight = 706;
constexpr int RoomBottom = 387;

void BrickSurround(Canvas& canvas, Color32 wall) {
    // Mortar.
    canvas.Rect(0, 0, Canvas::Width, RoomTop, wall);
    canvas.Rect(0, RoomTop, RoomLeft, RoomBottom - RoomTop, wall);
    canvas.Rect(RoomRight, RoomTop, Canvas::Width - RoomRight, RoomBottom - RoomTop, wall);
    canvas.Rect(0, RoomBottom, Canvas::Width, Canvas::Height - RoomBottom, wall);

    for (int y = 0; y < Canvas::Height; y += 18) {
        for (int x = y / 18 % 2 == 0 ? 0 : -12; x < Canvas::Width; x += 24) {
            // A brick is skipped when it lies wholly inside the outline. One that straddles the
            // edge, such as x = 0 to 22, is drawn whole, and RoomBase's dark fill then hides its
            // inner part.
            const bool behindRoom = x >= RoomLeft && x + 23 <= RoomRight && y >= RoomTop && y + 16 <= RoomBottom;
            if (behindRoom) continue;
            canvas.Rect(x, y, 23, 16, Lighten(wall, (x + y + 100) % 7));
            canvas.Rect(x + 2, y + 1, 18, 1, Lighten(wall, 10));
        }
    }
}

void Planks(Canvas& canvas) {
    // y % 32 alternates between 18 and 2, so joints start at 54 in one row and at 20 in the next,
    // half of the 68-pixel plank length apart. The last row's joints run down to 385, where
    // RoomFront's ledges and doorway cover the ends.
    for (int y = 50; y <= 370; y += 16) {
        canvas.Rect(20, y, 680, 1, C(104, 83, 69));
        // Staggered joints, each with a streak of grain.
        for (int x = y % 32 == 18 ? 54 : 20; x < 700; x += 68) {
            canvas.Rect(x, y + 1, 1, 15, C(111, 87, 68));
            canvas.Rect(x + 7, y + 5, 39, 1, C(153, 123, 88));
        }
    }
}

void Walls(Canvas& canvas, const ShellColors& shell) {
    // The upper band, with its trim and shadow.
    canvas.Rect(18, 14, 684, 36, shell.band);
    canvas.Rect(18, 14, 684, 4, Cream);
    canvas.Rect(18, 46, 684, 6, shell.trim);
    canvas.Rect(18, 52, 684, 2, Deep);
    // Side posts.
    canvas.Rect(16, 50, 6, 332, shell.band);
    canvas.Rect(698, 50, 6, 332, shell.band);
    canvas.Rect(20, 50, 3, 332, Darken(shell.band, 32));
    canvas.Rect(697, 50, 2, 332, Ink);
}

void Doorway(Canvas& canvas, const ShellColors& shell) {
    canvas.Rect(300, 379, 120, 4, WoodLight);
    canvas.Rect(302, 383, 116, 4, Wood);
    canvas.Rect(303, 392, 114, 17, Deep);
    canvas.Rect(306, 394, 108, 12, shell.mat);
    for (int x = 310; x <= 408; x += 7) canvas.Rect(x, 396, 1, 8, shell.matStripe);
}

}  // namespace

void RoomBase(Canvas& canvas, int kind) {
    const ShellColors shell = ShellOf(kind);
    BrickSurround(canvas, shell.wall);
    canvas.Rect(RoomLeft, RoomTop, RoomRight - RoomLeft, RoomBottom - RoomTop, Ink);
    canvas.Rect(20, 48, 680, 331, shell.floor);
    if (kind == StaffWorkshop) {
        Planks(canvas);
    } else {
        const int contrast = kind == Shopfront ? 14 : 6;
        FloorTiles(canvas, 49, shell.floor, Lighten(shell.floor, contrast), Darken(shell.floor, 17));
    }
    Walls(canvas, shell);
}

void FloorTiles(Canvas& canvas, int top, Color32 dark, Color32 light, Color32 shade) {
    for (int y = top; y < top + 15 * 22; y += 22) {
        for (int x = 21; x <= 693; x += 24) {
            // The index rises by one per column and per row: tile (21, 49) has 2, while its
            // right-hand and lower neighbours have 3. That makes the chequer.
            const Color32 tile = Alternate(x / 24 + y / 22, dark, light);
            canvas.Rect(x, y, 23, 21, tile);
            canvas.Rect(x + 1, y + 1, 21, 1, Lighten(tile, 4));
            canvas.Rect(x + 22, y + 2, 1, 19, shade);
            canvas.Rect(x + 1, y + 20, 21, 1, shade);
        }
    }
}

void RoomFront(Canvas& canvas, int kind) {
    const ShellColors shell = ShellOf(kind);
    // The ledges span 14 to 299 and 420 to 705, leaving a 120-pixel gap that the doorway's step
    // fills.
    for (const int ledge : {14, 420}) {
        canvas.Rect(ledge, 378, 286, 10, Ink);
        canvas.Rect(ledge + 2, 378, 282, 4, shell.band);
        canvas.Rect(ledge + 2, 383, 282, 3, Darken(shell.band, 23));
    }
    Doorway(canvas, shell);
    Lantern(canvas, 27, 341);
    Lantern(canvas, 691, 341);
    Cat(canvas, 653, 372);
}

void RoomSelection(Canvas& canvas, const Frame& frame, int station) {
    // frame.selected holds one station, so a room can call this for each of its stations and at
    // most one gets framed.
    if (frame.selected != station) return;
    const auto [x, y, w, h] = StationRegion(station);
    canvas.Selection(Trunc(x), Trunc(y), Trunc(w), Trunc(h), LightGold);
}

void Conveyor(Canvas& canvas, int y, Color32 rail, int firstArrow, int arrowY, Color32 arrow) {
    canvas.Rect(30, y, 660, 3, rail);
    for (int x = firstArrow; x < 690; x += 32) canvas.Arrow(x, arrowY, true, arrow);
}

}  // namespace Quorvel::Presentation
