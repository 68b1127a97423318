/*
 * Paints the tower's interior from a fixed table, from the top floor down to the shop. Each storey
 * gets its bricks, then its boards and ledge, and then either a building site, if its line is
 * still locked, or the furnishing function that its table entry points to. Later strokes cover
 * earlier ones, so the order of calls decides what stands in front.
 */
#include "Presentation/Tower/TowerFloors.h"

#include <array>
#include <optional>

#include "Presentation/Tower/TowerCanvas.h"
#include "Presentation/Tower/TowerFrame.h"
#include "Presentation/Tower/TowerPalette.h"
#include "Presentation/Tower/TowerProps.h"
#include "Presentation/Tower/TowerRooms.h"

namespace Quorvel::Presentation::Tower {
namespace {

// The table below fills these fields by position. Top and height are both plain ints, so swapping
// them there would still compile.
struct Storey {
    int top;
    int height;
    Color32 wall;
    Color32 badge;
    std::optional<ProductLine> line;  ///< The garden and the shop serve every line.
    void (*furnish)(TowerCanvas& canvas, const TowerFrame& frame, int top, int ground);

    // The first row below the storey, where the ledge begins. Ground leaves nine rows of floor
    // above it: for the top storey, 88 + 58 = 146 and 146 - 9 = 137.
    int Bottom() const { return top + height; }
    int Ground() const { return Bottom() - 9; }
};

// Five rows stay free between storeys for the ledge, so a new height moves every top below it: 88
// + 58 + 5 = 151.
constexpr std::array<Storey, 5> Storeys{{
    {88, 58, C(56, 48, 73), Gold, StaffLine, StaffRoom},
    {151, 58, C(57, 47, 78), Lavender, ScrollLine, ScrollRoom},
    {214, 58, C(76, 47, 72), Pink, PotionLine, PotionRoom},
    {277, 58, C(43, 70, 68), Mint, std::nullopt, GardenRoom},
    {340, 68, C(76, 50, 64), Gold, std::nullopt, ShopRoom},
}};

void BrickWall(TowerCanvas& canvas, const Storey& storey) {
    const Color32 joint = Darken(storey.wall, 7);
    canvas.Rect(100, storey.top, 221, storey.height, storey.wall);
    canvas.Rect(100, storey.top, 221, 2, WoodDark);
    // The step of 11 is odd, so y changes parity with each course and the upright joints shift by
    // half of their spacing of 30. In the top storey, row 94 starts them at x = 100 and row 105 at
    // x = 115.
    for (int y = storey.top + 6; y < storey.Bottom() - 14; y += 11) {
        canvas.Rect(100, y + 7, 221, 1, joint);
        for (int x = 100 + 15 * (y % 2); x <= 320; x += 30) canvas.Rect(x, y, 1, 7, joint);
    }
}

void Floorboards(TowerCanvas& canvas, const Storey& storey) {
    const int bottom = storey.Bottom();
    canvas.Rect(100, storey.Ground(), 221, 9, WoodDark);
    canvas.Rect(100, storey.Ground(), 221, 2, WoodLight);
    for (int x = 108; x <= 320; x += 26) canvas.Line(x, bottom - 6, x - 4, bottom - 1, Wood);
    // The ledge underneath.
    canvas.Rect(98, bottom, 225, 5, Ink);
    canvas.Rect(97, bottom + 1, 228, 2, WoodLight);
    canvas.Rect(99, bottom + 3, 224, 2, Wood);
}

void Rubble(TowerCanvas& canvas, int ground) {
    constexpr Color32 Heap = C(57, 51, 75);
    constexpr Color32 Crack = C(70, 61, 87);
    canvas.Rect(165, ground - 19, 49, 19, Heap);
    canvas.Rect(171, ground - 26, 35, 8, Heap);
    canvas.Line(179, ground - 24, 176, ground - 2, Crack);
    canvas.Line(195, ground - 24, 201, ground - 2, Crack);
}

void Scaffold(TowerCanvas& canvas, int top, int ground) {
    // Posts, each with a double brace.
    for (const int x : {110, 177, 244}) {
        canvas.Rect(x, top + 4, 4, ground - top, WoodDark);
        canvas.Rect(x, top + 4, 1, ground - top, Wood);
        canvas.Line(x + 3, top + 8, x + 46, ground - 5, Wood);
        canvas.Line(x + 4, top + 8, x + 47, ground - 5, Wood);
    }
    // A plank across them.
    canvas.Rect(107, ground - 9, 207, 4, WoodDark);
    canvas.Rect(107, ground - 9, 207, 1, Wood);
}

void PadlockSign(TowerCanvas& canvas, int top) {
    canvas.Rect(203, top + 10, 19, 24, Ink);
    canvas.Rect(204, top + 11, 17, 22, Violet);
    // Shackle.
    canvas.Rect(209, top + 16, 7, 8, Stone);
    // Painting the middle in the sign's own violet hollows out the shackle, and the body then
    // covers its lower end.
    canvas.Rect(211, top + 18, 3, 6, Violet);
    // Body, keyhole and glint.
    canvas.Rect(207, top + 22, 11, 8, StoneLight);
    canvas.Rect(208, top + 23, 9, 6, Stone);
    canvas.Rect(212, top + 25, 2, 3, Ink);
    canvas.P(208, top + 23, Lavender);
}

void Construction(TowerCanvas& canvas, int top, int ground) {
    // Hoarding hides the wall.
    canvas.Rect(101, top + 2, 219, ground - top - 2, C(39, 35, 55));
    Window(canvas, 129, top + 8, 23, 24);
    Window(canvas, 267, top + 8, 23, 24);
    Rubble(canvas, ground);
    Scaffold(canvas, top, ground);
    // A crate.
    canvas.Rect(224, ground - 12, 30, 12, WoodDark);
    canvas.Rect(226, ground - 11, 26, 10, Wood);
    canvas.Line(227, ground - 10, 249, ground - 2, WoodDark);
    PadlockSign(canvas, top);
}

void SelectionFrame(TowerCanvas& canvas, const Storey& storey) {
    canvas.Rect(100, storey.top, 221, 1, Gold);
    canvas.Rect(100, storey.top, 1, storey.height, Gold);
    canvas.Rect(320, storey.top, 1, storey.height, Gold);
    canvas.P(101, storey.top + 1, GoldLight);
    canvas.P(319, storey.top + 1, GoldLight);
}

void Room(TowerCanvas& canvas, const TowerFrame& frame, const Storey& storey) {
    BrickWall(canvas, storey);
    Floorboards(canvas, storey);
    // Lines open in the order of their enum: with unlocked at 1, potions (0) are furnished while
    // scrolls (1) and staffs (2) are building sites. Returning here also keeps the badge and the
    // selection frame off a locked floor, even if it is the selected one.
    if (storey.line && *storey.line >= frame.unlocked) return Construction(canvas, storey.top, storey.Ground());

    storey.furnish(canvas, frame, storey.top, storey.Ground());
    canvas.Rect(101, storey.top + 3, 4, 4, storey.badge);
    canvas.P(102, storey.top + 4, Cream);
    // An empty optional equals no number, so the garden and the shop are never framed. The frame
    // comes last to lie over the furniture.
    if (storey.line == frame.selected) SelectionFrame(canvas, storey);
}

}  // namespace

void Floors(TowerCanvas& canvas, const TowerFrame& frame) {
    for (const Storey& storey : Storeys) Room(canvas, frame, storey);
}

}  // namespace Quorvel::Presentation::Tower
