/*
 * Draws the shop's corner decorations from a table of painter functions and tells where each view
 * room's decoration stands. DrawDecoration checks the number, lays down a shadow if the table
 * entry asks for one, then calls the entry's painter. The painters share no state: they place
 * shapes by offsets from a centre column x and a floor row `bottom`, with smaller y higher up.
 * Later shapes paint over earlier ones, so the order of calls within a painter runs from back to
 * front.
 */
#include "Presentation/Decorations.h"

#include <array>

#include "Presentation/Canvas.h"
#include "Presentation/Furniture.h"
#include "Presentation/Goods.h"
#include "Presentation/Palette.h"
#include "Presentation/ShopStyle.h"

namespace Quorvel::Presentation {
namespace {

void MoonleafPlanter(Canvas& canvas, int x, int bottom) {
    // Box, rim and band.
    canvas.Rect(x - 16, bottom - 14, 33, 12, Wood);
    canvas.Rect(x - 18, bottom - 17, 37, 5, WoodLight);
    canvas.Rect(x - 14, bottom - 11, 29, 2, Gold);
    // The plants start at x - 14, x - 3 and x + 8, and the middle one tops out 31 above `bottom`
    // instead of 36. Their stems begin on the rim's top row, so they have to follow the box to
    // seem to grow out of it.
    for (int plant = 0; plant < 3; ++plant) {
        const bool shorter = plant == 1;
        const int left = x - 14 + 11 * plant;
        const int top = bottom - (shorter ? 31 : 36);
        canvas.Line(left + 3, bottom - 17, left + 5, top, Leaf);
        canvas.LeafShape(left - 7, top, 13, 7, Teal);
        canvas.LeafShape(left + 4, bottom - (shorter ? 28 : 31), 12, 6, Mint);
        canvas.P(left, top + 2, Cream);
    }
}

void CopperLantern(Canvas& canvas, int x, int bottom) {
    // Base and post.
    canvas.Rect(x - 16, bottom - 5, 33, 4, WoodDark);
    canvas.Rect(x - 3, bottom - 16, 7, 12, Gold);
    // Case, glow and flame.
    canvas.Rect(x - 12, bottom - 35, 25, 22, WoodDark);
    canvas.Rect(x - 9, bottom - 32, 19, 16, Gold);
    canvas.Rect(x - 6, bottom - 30, 13, 14, LightGold);
    canvas.Rect(x - 2, bottom - 29, 5, 11, Cream);
    // Roof.
    canvas.Rect(x - 13, bottom - 36, 27, 4, WoodLight);
    canvas.Rect(x - 7, bottom - 40, 15, 5, Gold);
    // Handle and sill.
    canvas.Line(x - 4, bottom - 40, x - 4, bottom - 44, WoodDark);
    canvas.Line(x - 4, bottom - 44, x + 4, bottom - 44, WoodDark);
    canvas.Line(x + 4, bottom - 44, x + 4, bottom - 40, WoodDark);
    canvas.Rect(x - 10, bottom - 23, 21, 2, WoodLight);
}

void EnchantedBookshelf(Canvas& canvas, int x, int bottom) {
    // At a height of 40 the bookcase counts as low and has room for one shelf, whose two books
    // stand at x - 10 and x. The scroll and the crystal go over its upper part afterwards.
    Bookcase(canvas, x - 21, bottom - 42, 42, 40, 1);
    ScrollSheet(canvas, x - 16, bottom - 40, 15, 6);
    canvas.Crystal(x + 9, bottom - 38, 5, Lilac);
}

void GoldenOrderTrophy(Canvas& canvas, int x, int bottom) {
    // Plinth and stem.
    canvas.Rect(x - 17, bottom - 9, 35, 8, WoodDark);
    canvas.Rect(x - 14, bottom - 11, 29, 3, Gold);
    canvas.Rect(x - 4, bottom - 20, 9, 10, Gold);
    // Cup.
    canvas.Rect(x - 12, bottom - 35, 25, 13, Gold);
    canvas.Rect(x - 8, bottom - 22, 17, 4, Gold);
    canvas.Rect(x - 10, bottom - 34, 3, 10, Cream);
    // Handles.
    for (const int side : {-1, 1}) {
        canvas.Line(x + 13 * side, bottom - 33, x + 20 * side, bottom - 33, Gold);
        canvas.Line(x + 20 * side, bottom - 33, x + 18 * side, bottom - 23, Gold);
        canvas.Line(x + 18 * side, bottom - 23, x + 10 * side, bottom - 22, Gold);
    }
    // Gem and label.
    canvas.Diamond(x, bottom - 28, 4, Lilac);
    canvas.Rect(x - 7, bottom - 6, 15, 2, Cream);
}

void PrismaticTerrarium(Canvas& canvas, int x, int bottom) {
    // Base and glass.
    canvas.Rect(x - 20, bottom - 8, 41, 6, WoodDark);
    canvas.Rect(x - 17, bottom - 29, 35, 21, C(61, 103, 107));
    // Roof and sides.
    canvas.Line(x - 18, bottom - 30, x, bottom - 43, SteelLight);
    canvas.Line(x, bottom - 43, x + 18, bottom - 30, SteelLight);
    canvas.Rect(x - 20, bottom - 29, 3, 24, SteelLight);
    canvas.Rect(x + 18, bottom - 29, 3, 24, SteelLight);
    // The glass is a filled rectangle, so the crystals have to come after it, and the mullion
    // after them to look as if it stood in front.
    canvas.Crystal(x - 7, bottom - 18, 9, Pink);
    canvas.Crystal(x + 7, bottom - 19, 10, Mint);
    canvas.Crystal(x, bottom - 24, 7, Blue);
    // Mullion and trim.
    canvas.Line(x, bottom - 42, x, bottom - 7, Cream);
    canvas.Rect(x - 20, bottom - 8, 41, 3, Gold);
}

void CrystalChandelier(Canvas& canvas, int x, int bottom) {
    // Foot, pole and arms.
    canvas.Rect(x - 18, bottom - 4, 37, 3, SteelLight);
    canvas.Rect(x - 2, bottom - 39, 5, 35, Steel);
    canvas.Line(x - 19, bottom - 31, x, bottom - 40, Gold);
    canvas.Line(x, bottom - 40, x + 19, bottom - 31, Gold);
    // The middle drop hangs on the pole, so the pole has to be painted first.
    for (const int drop : {x - 17, x, x + 17}) {
        canvas.Line(drop, bottom - 32, drop, bottom - 23, Gold);
        canvas.Crystal(drop, bottom - 19, 7, drop == x ? Pink : Blue);
    }
    canvas.Crystal(x, bottom - 39, 4, Cream);
}

void CrystalBanner(Canvas& canvas, int x, int bottom) {
    // Foot, poles and rail.
    canvas.Rect(x - 18, bottom - 4, 37, 3, SteelLight);
    canvas.Rect(x - 17, bottom - 43, 3, 40, Gold);
    canvas.Rect(x + 15, bottom - 43, 3, 40, Gold);
    canvas.Rect(x - 19, bottom - 43, 39, 3, SteelLight);
    // The cloth tapers to a point.
    canvas.Rect(x - 13, bottom - 38, 27, 27, Purple);
    // Each row loses one pixel on both sides: row 0 is 25 wide from x - 12, row 7 is 11 wide from
    // x - 5.
    for (int row = 0; row < 8; ++row) canvas.Rect(x - 12 + row, bottom - 11 + row, 25 - 2 * row, 1, Purple);
    // Emblem.
    canvas.Diamond(x, bottom - 26, 8, Blue);
    canvas.Diamond(x - 1, bottom - 28, 3, Cream);
}

void StarryRug(Canvas& canvas, int x, int bottom) {
    // At a height of 22 the carpet's dots land on the same rows as its inner border, y + 7 and y +
    // 14, so the visible pattern is the diamond and the sparks added here.
    Carpet(canvas, x - 23, bottom - 22, 47, 22, Purple, Gold);
    canvas.Diamond(x, bottom - 11, 7, Lilac);
    canvas.Spark(x, bottom - 11, Cream);
    canvas.Spark(x - 15, bottom - 12, Gold);
    canvas.Spark(x + 15, bottom - 12, Gold);
}

void CelestialGlobe(Canvas& canvas, int x, int bottom) {
    // Base and stem.
    canvas.Rect(x - 17, bottom - 5, 35, 4, WoodDark);
    canvas.Rect(x - 3, bottom - 14, 7, 10, Gold);
    // Globe.
    canvas.Circle(x, bottom - 28, 15, Gold);
    canvas.Circle(x, bottom - 28, 12, Purple);
    canvas.Ellipse(x, bottom - 28, 10, 5, Blue);
    // Axis, ring and star.
    canvas.Rect(x - 1, bottom - 39, 2, 23, Lilac);
    canvas.Line(x - 16, bottom - 20, x + 15, bottom - 35, Cream);
    canvas.Spark(x + 4, bottom - 32, LightGold);
}

// A painter and whether it needs a shadow under it. An entry left out at the table's end would
// still compile, with a null `draw`, so the table has to grow together with ShopStyle::DecorCount.
struct Decoration {
    void (*draw)(Canvas& canvas, int x, int bottom);
    bool castsShadow = true;
};

/// From decor 1 on; decor 0 is a bare corner.
constexpr std::array<Decoration, ShopStyle::DecorCount - 1> Decorations{{
    {MoonleafPlanter},
    {CopperLantern},
    {EnchantedBookshelf},
    {GoldenOrderTrophy},
    {PrismaticTerrarium},
    {CrystalChandelier},
    {CrystalBanner},
    {.draw = StarryRug, .castsShadow = false},
    {CelestialGlobe},
}};

// Indexed by view room. A room added without a row here would get the same empty rectangle as an
// unknown room.
constexpr std::array<Rect, ViewRoomCount> Corners{{
    {33, 246, 67, 102},
    {33, 303, 65, 70},
    {32, 323, 52, 50},
    {34, 323, 84, 50},
    {32, 318, 66, 55},
    {34, 298, 80, 75},
}};

}  // namespace

Rect DecorationRegion(int room) {
    return room >= 0 && room < ViewRoomCount ? Corners[room] : Rect{};
}

void DrawDecoration(Canvas& canvas, int decor, int x, int bottom) {
    if (decor < 1 || decor >= ShopStyle::DecorCount) return;
    // Decor 1 is entry 0 and decor 9 is entry 8; the check above keeps the index inside the table.
    const Decoration& decoration = Decorations[decor - 1];
    if (decoration.castsShadow) canvas.Ellipse(x, bottom - 1, 22, 3, Deep);
    decoration.draw(canvas, x, bottom);
}

}  // namespace Quorvel::Presentation
