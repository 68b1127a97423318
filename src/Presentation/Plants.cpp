/*
 * Draws crops and potted plants from plain shapes, building each one upwards from the row it
 * stands on. Shapes painted later cover earlier ones, so stems come before the leaves, caps and
 * crowns that hide their upper ends. `Plant` chooses among the private crop painters by number,
 * while the two potted plants are drawn directly.
 */
#include "Presentation/Plants.h"

#include <array>

#include "Presentation/Canvas.h"
#include "Presentation/Palette.h"

namespace Quorvel::Presentation {
namespace {

void Sprout(Canvas& canvas, int x, int y) {
    canvas.Rect(x, y - 15, 2, 14, Leaf);
    canvas.LeafShape(x - 7, y - 10, 8, 5, Teal);
    canvas.LeafShape(x + 1, y - 14, 8, 5, Mint);
    canvas.LeafShape(x - 5, y - 18, 7, 4, Green);
    canvas.LeafShape(x + 2, y - 6, 7, 4, Green);
    canvas.Line(x + 2, y - 12, x + 6, y - 12, Cream);
}

void Mushrooms(Canvas& canvas, int x, int y) {
    // A big spotted one.
    canvas.Rect(x - 2, y - 10, 4, 10, Cream);
    // The three bands of the cap overlap, each hiding part of the one before. The widest, on rows
    // y - 12 to y - 9, also covers the top two rows of the stalk.
    canvas.Rect(x - 6, y - 15, 12, 6, Rose);
    canvas.Rect(x - 8, y - 12, 16, 4, C(218, 118, 89));
    canvas.Rect(x - 5, y - 17, 10, 4, C(234, 150, 99));
    canvas.P(x - 3, y - 14, LightGold);
    canvas.P(x + 3, y - 12, Cream);
    canvas.P(x + 1, y - 16, Gold);
    // A small one beside it.
    canvas.Rect(x + 7, y - 4, 2, 4, Cream);
    canvas.Rect(x + 4, y - 7, 8, 4, Pink);
}

void BlueBloom(Canvas& canvas, int x, int y) {
    canvas.Rect(x, y - 17, 2, 16, Teal);
    canvas.LeafShape(x - 7, y - 10, 8, 4, Blue);
    canvas.LeafShape(x + 1, y - 6, 7, 4, SteelLight);
    // The flower and its pollen.
    canvas.Diamond(x + 1, y - 18, 6, Blue);
    canvas.Diamond(x + 1, y - 18, 3, Cream);
    canvas.P(x + 1, y - 18, Lilac);
    canvas.P(x - 4, y - 20, White);
    canvas.P(x + 6, y - 16, White);
}

void GoldenCrystals(Canvas& canvas, int x, int y) {
    canvas.Crystal(x, y - 10, 6, LightGold);
    canvas.Crystal(x - 6, y - 5, 4, Gold);
    canvas.Crystal(x + 7, y - 6, 4, Pink);
    canvas.P(x - 1, y - 15, White);
    canvas.Rect(x - 6, y - 1, 14, 2, WoodLight);
}

// The widths 11, 9 and 3 are odd, so base, collar and stalk are all centred on column x, under the
// orb.
void VioletOrb(Canvas& canvas, int x, int y) {
    // Base and stalk.
    canvas.Rect(x - 5, y - 4, 11, 5, Purple);
    canvas.Rect(x - 4, y - 7, 9, 3, Lilac);
    canvas.Rect(x - 1, y - 11, 3, 5, Teal);
    // The orb and two motes.
    canvas.Circle(x, y - 17, 6, Purple);
    canvas.Circle(x, y - 17, 4, Lilac);
    canvas.Circle(x - 1, y - 18, 2, Mint);
    canvas.P(x + 5, y - 24, Cream);
    canvas.P(x - 6, y - 13, Pink);
}

void SmallTree(Canvas& canvas, int x, int y) {
    canvas.Rect(x - 2, y - 18, 4, 18, WoodLight);
    canvas.Rect(x - 1, y - 18, 1, 16, WoodDark);
    // Crown and fruit.
    canvas.Rect(x - 9, y - 20, 18, 9, Leaf);
    canvas.Rect(x - 6, y - 25, 13, 7, Teal);
    canvas.Rect(x - 5, y - 23, 9, 3, Green);
    canvas.Rect(x + 1, y - 18, 7, 4, Mint);
    canvas.P(x - 6, y - 15, Gold);
    canvas.P(x + 4, y - 23, Gold);
}

}  // namespace

// The sway is added to x, so the whole plant shifts sideways, foot included, rather than bending:
// x 100 with sway 2 draws at 102. The range test guards the array, and kinds such as -1 or 5 get
// the small tree.
void Plant(Canvas& canvas, int x, int y, int kind, int sway) {
    constexpr std::array Crops{Sprout, Mushrooms, BlueBloom, GoldenCrystals, VioletOrb};
    const auto draw = kind >= 0 && kind < std::ssize(Crops) ? Crops[kind] : SmallTree;
    draw(canvas, x + sway, y);
}

void PotPlant(Canvas& canvas, int x, int bottom) {
    // The pot.
    canvas.Rect(x - 8, bottom - 14, 16, 13, Rose);
    canvas.Rect(x - 10, bottom - 16, 20, 4, Pink);
    canvas.Rect(x - 7, bottom - 10, 3, 7, C(181, 98, 127));
    // Three stems, each with a leaf on either side.
    for (int i = 0; i < 3; ++i) {
        // All three stems share the same two columns and overlap: they start at bottom - 34, - 28
        // and - 22 and are 19 rows long, so they read as one stalk. The leaves step down and to
        // the right with i, and the two of a pair differ in colour.
        canvas.Rect(x - 1, bottom - 34 + 6 * i, 2, 19, Leaf);
        canvas.LeafShape(x - 14 + 3 * i, bottom - 30 + 4 * i, 13, 7, Alternate(i, Green, Teal));
        canvas.LeafShape(x + 1, bottom - 33 + 5 * i, 12, 6, Alternate(i, Mint, Green));
    }
}

void TreeInPot(Canvas& canvas, int x, int bottom, bool green) {
    // The pot.
    canvas.Rect(x - 15, bottom - 26, 31, 24, Wood);
    canvas.Rect(x - 18, bottom - 28, 37, 5, WoodLight);
    // Trunk and branches.
    canvas.Rect(x - 3, bottom - 68, 7, 42, WoodDark);
    canvas.Rect(x - 2, bottom - 67, 3, 40, WoodLight);
    // Both branches end at rows bottom - 59 and bottom - 67, inside the lowest tier of the crown,
    // which is painted afterwards and hides their tips.
    canvas.Line(x, bottom - 44, x - 16, bottom - 59, WoodLight);
    canvas.Line(x + 1, bottom - 48, x + 15, bottom - 67, WoodLight);
    // The crown.
    canvas.Rect(x - 29, bottom - 76, 57, 19, green ? Leaf : C(101, 111, 94));
    canvas.Rect(x - 22, bottom - 86, 43, 18, green ? Teal : C(117, 125, 104));
    canvas.Rect(x - 14, bottom - 94, 29, 14, green ? Green : C(127, 134, 108));
    canvas.Rect(x + 4, bottom - 75, 18, 8, green ? Mint : C(148, 150, 119));
    // A withered tree has the same outline in duller colours; it stops here and so bears no fruit.
    if (!green) return;
    // Fruit.
    canvas.P(x - 16, bottom - 72, Gold);
    canvas.P(x + 7, bottom - 86, Gold);
    canvas.P(x - 8, bottom - 80, Cream);
}

}  // namespace Quorvel::Presentation
