/*
 * Adds the furnishings that set one theme apart from another, on top of what the canvas already
 * holds. DrawThemeFurnishings reads the theme from the canvas and hands over to one painter, which
 * puts a strip along the top, a matching pair of side pieces and a rug at the bottom. The side
 * pieces stand at equal distances from x = 360, which is also the middle of the rug.
 */
#include "Presentation/ThemeFurnishings.h"

#include "Presentation/Canvas.h"
#include "Presentation/Furniture.h"
#include "Presentation/Goods.h"
#include "Presentation/Palette.h"

namespace Quorvel::Presentation {
namespace {

void DoorRug(Canvas& canvas, Color32 fill, Color32 trim) {
    Carpet(canvas, 307, 392, 106, 17, fill, trim);
}

void BookTower(Canvas& canvas, int x) {
    canvas.Rect(x - 9, 19, 18, 36, Deep);
    canvas.Rect(x - 7, 21, 14, 31, WoodDark);
    // Books of 18 and 15 rows alternate but share one shelf line, because the top is worked out
    // from the height: 45 - 18 = 27 and 45 - 15 = 30.
    for (int book = 0; book < 4; ++book) {
        const int left = x - 6 + 3 * book;
        const int height = book % 2 == 0 ? 18 : 15;
        canvas.Rect(left, 45 - height, 2, height, Alternate(book, Lilac, Gold));
        canvas.P(left, 43, Cream);
    }
    canvas.Rect(x - 9, 47, 18, 3, Gold);
    // A moon lamp hangs from the shelf.
    canvas.Line(x, 55, x, 74, Gold);
    canvas.Circle(x, 81, 8, Lilac);
    // The dark circle bites into the lilac one and leaves a crescent, so it has to be painted
    // second.
    canvas.Circle(x + 4, 78, 7, Deep);
    // Rune banners run down the wall.
    for (int banner = 0; banner < 5; ++banner) {
        const int y = 107 + 42 * banner;
        canvas.Rect(x - 3, y, 7, 25, Purple);
        RuneTile(canvas, x, y + 9, Lilac);
    }
}

void FurnishLibrary(Canvas& canvas) {
    BookTower(canvas, 31);
    BookTower(canvas, 689);
    // A cornice with pennants.
    canvas.Rect(48, 6, 624, 5, WoodDark);
    canvas.Rect(51, 7, 618, 1, Gold);
    for (int pennant = 0; pennant < 13; ++pennant) {
        const int x = 75 + 47 * pennant;
        canvas.Rect(x, 3, 17, 4, Purple);
        canvas.Rect(x + 2, 2, 13, 2, Lilac);
    }
    // A rug with a crescent.
    DoorRug(canvas, Purple, Gold);
    canvas.Circle(360, 400, 6, Cream);
    // This circle must have the rug's own colour, or the crescent would show as two discs.
    canvas.Circle(363, 398, 5, Purple);
}

void HerbBundle(Canvas& canvas, int x) {
    canvas.Line(x, 10, x + 3, 19, WoodLight);
    canvas.LeafShape(x - 8, 15, 12, 5, Green);
    canvas.LeafShape(x + 2, 19, 12, 5, Leaf);
    canvas.P(x + 4, 20, Gold);
    canvas.P(x - 3, 17, Mint);
}

void LanternWithVine(Canvas& canvas, int x) {
    // Case and glow.
    canvas.Rect(x - 5, 25, 11, 32, WoodDark);
    canvas.Rect(x - 4, 26, 9, 26, Gold);
    canvas.Rect(x - 3, 28, 7, 20, LightGold);
    canvas.Rect(x - 1, 30, 2, 16, Cream);
    // Base and cap.
    canvas.Rect(x - 7, 51, 15, 4, Wood);
    canvas.Rect(x - 3, 20, 7, 6, WoodLight);
    // Stems reach 29 rows down at a pitch of 43, which leaves a gap between sprigs; the last one
    // begins at row 298.
    for (int sprig = 0; sprig < 6; ++sprig) {
        const int y = 83 + 43 * sprig;
        canvas.Line(x, y, x, y + 29, WoodDark);
        canvas.LeafShape(x - 5, y + 8, 7, 4, Green);
        canvas.LeafShape(x, y + 18, 7, 4, Mint);
    }
}

void FurnishApothecary(Canvas& canvas) {
    // A drying beam.
    canvas.Rect(32, 7, 656, 5, WoodDark);
    canvas.Rect(35, 8, 650, 2, WoodLight);
    for (int bundle = 0; bundle < 7; ++bundle) HerbBundle(canvas, 52 + 102 * bundle);
    LanternWithVine(canvas, 31);
    LanternWithVine(canvas, 689);
    DoorRug(canvas, Wood, Mint);
    // The eight blocks run from x = 314 to 403 and stay inside the rug, which spans 307 to 412.
    for (int tile = 0; tile < 8; ++tile) canvas.Rect(314 + 12 * tile, 397, 6, 7, Cream);
}

void CrystalColumn(Canvas& canvas, int x) {
    // Shaft.
    canvas.Rect(x - 5, 61, 11, 249, Deep);
    canvas.Rect(x - 3, 65, 7, 240, Blue);
    canvas.Rect(x - 2, 68, 2, 234, Cream);
    // Capital, foot and collar.
    canvas.Crystal(x, 50, 11, SteelLight);
    // The smaller white crystal goes on second, so that the larger one still shows around it.
    canvas.Crystal(x, 48, 5, White);
    canvas.Rect(x - 7, 307, 15, 8, SteelLight);
    canvas.Rect(x - 7, 61, 15, 5, SteelLight);
    for (int stud = 0; stud < 5; ++stud) canvas.Diamond(x + 1, 98 + 41 * stud, 3, Lilac);
}

void FurnishPalace(Canvas& canvas) {
    // A crystal frieze.
    canvas.Rect(33, 5, 654, 6, SteelLight);
    canvas.Rect(38, 7, 644, 2, Cream);
    for (int crystal = 0; crystal < 15; ++crystal) {
        const int x = 53 + 44 * crystal;
        canvas.Crystal(x, 10, 7, Blue);
        canvas.P(x - 1, 7, White);
    }
    CrystalColumn(canvas, 29);
    CrystalColumn(canvas, 691);
    DoorRug(canvas, Blue, Cream);
    for (int gem = 0; gem < 4; ++gem) canvas.Diamond(324 + 23 * gem, 400, 5, SteelLight);
}

}  // namespace

// Theme numbers other than 1 to 3 leave the canvas untouched.
void DrawThemeFurnishings(Canvas& canvas) {
    switch (canvas.Theme()) {
        case 1: return FurnishLibrary(canvas);
        case 2: return FurnishApothecary(canvas);
        case 3: return FurnishPalace(canvas);
        default: return;
    }
}

}  // namespace Quorvel::Presentation
