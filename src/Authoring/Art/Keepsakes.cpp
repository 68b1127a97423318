/*
 * Paints two pictures from the back to the front, so the order of the calls decides what covers
 * what. The medallion has its origin in the middle column, which lets a sign mirror its two
 * halves. The dressing room counts columns from its left edge, and DrawCurtain relies on that to
 * mirror the right curtain.
 */
#include "Authoring/Art/Scenery.h"

namespace Quorvel::Authoring {
namespace {

constexpr Rgb Gilt = 0xF7D394;
constexpr Rgb DullGilt = 0xB9854E;

void DrawCurtain(Easel& art, bool left) {
    constexpr Rgb Folds[] = {0xB85C86, 0xB85C86, 0xDB7FA3, 0xB85C86, 0x8F476F};
    constexpr int TieY = 62;
    for (int y = 0; y < 98; ++y) {
        // The curtain narrows from 17 pixels at the top through 14 in row 31 to 5 at the tie, then
        // widens to 9 in row 97. Multiplying before dividing keeps the integer curve smooth.
        const int width = y < TieY ? 17 - 12 * y * y / (TieY * TieY) : 5 + (y - TieY) / 8;
        for (int x = 0; x < width; ++x) {
            const bool tie = y >= TieY && y < TieY + 2;
            // The scaled column is at most 9, so the five folds run twice across and narrow with
            // the curtain.
            art.Dot(left ? x : art.Width() - 1 - x, y, tie ? Gilt : Folds[x * 10 / width % 5]);
        }
    }
}

}  // namespace

// A beacon on a rock in the sea, in a gilt medallion.
Easel PaintMakersMark() {
    Easel art(73, 73, 36);
    art.Oval(0, 36, 36, 36, DullGilt);
    art.Oval(0, 35, 35, 35, Gilt);
    art.Oval(0, 36, 32, 32, DullGilt);
    art.Oval(0, 36, 31, 31, 0x2C2460);
    constexpr Rgb Beam[] = {0xFFE9B8, 0xE6C79C, 0xA88C8C, 0x6B567A};
    art.Glow(0, 22, 17, 0xFFD98A, 0.7f);
    for (const int side : {-1, 1}) {
        for (int step = 5; step < 26; ++step) {
            art.Box(side * step, 22 - step / 7, 1, 1 + 2 * (step / 7), Beam[(step - 5) / 6]);
        }
        art.Sparkle(side * 20, 35 + 2 * side, 1, 0xCEAEF4);
        art.Dot(side * 12, 12, 0xCEAEF4);
    }
    // The sea fills the medallion's lowest part.
    for (int y = 50; y <= 67; ++y) {
        // 31.5 is the radius of the inner disc with Oval's half pixel of slack. Row 67 is the
        // disc's last; one row further, the root would be of a negative number.
        const int reach = static_cast<int>(std::sqrt(31.5 * 31.5 - (y - 36) * (y - 36)));
        art.Box(-reach, y, 2 * reach + 1, 1, y < 57 ? 0x3A8A98 : 0x2A6680);
    }
    for (const int x : {-23, -12, 3, 16}) art.Box(x, 61 - std::abs(x + 2) / 3, 6, 1, 0x9FE3BA);
    art.Taper(0, 48, 7, 8, 15, 0x5E5079);
    art.Box(-8, 48, 12, 2, 0x8F7FB4);
    // The tower.
    for (int band = 0; band < 4; ++band) {
        // Each band is a row taller than the spacing, and the next one covers that row; the last
        // band reaches down to the rock at row 48.
        art.Taper(0, 27 + 5 * band, 6, 4 + band / 2, 4 + (band + 1) / 2, band % 2 == 0 ? 0xFFF1D6 : 0xDB7FA3);
    }
    art.Box(-1, 43, 3, 5, 0x33203A);
    art.Box(-6, 25, 13, 2, 0x33203A);
    art.Box(-3, 19, 7, 6, 0xFFD98A);
    art.Box(-1, 20, 3, 4, 0xFFFFFF);
    art.Peak(0, 19, 5, 7, 0xDB7FA3, 0x8F476F);
    return art;
}

Easel PaintDressingRoom() {
    constexpr int FloorY = 96;
    Easel art(112, 118);
    art.Box(0, 0, art.Width(), FloorY, 0xC9B6D8);
    for (int x = 0; x < art.Width(); x += 8) art.Box(x + 2, 0, 4, FloorY, 0xC0ACD2);
    art.Box(0, 76, art.Width(), FloorY - 76, 0xA892C0);
    art.Box(0, 75, art.Width(), 2, 0xE6D9EC);
    // The glow comes before the floor, the rug and the curtains, so that only the wall is lit.
    art.Glow(52, 52, 56, 0xFFF1D6, 0.75f);
    // Floorboards and a rug.
    art.Box(0, FloorY, art.Width(), art.Height() - FloorY, 0xC9966A);
    for (int board = 0; board < 5; ++board) {
        art.Box(0, FloorY + 5 * board, art.Width(), 1, 0xA8744F);
        art.Box(Scatter(board, 9, art.Width()), FloorY + 5 * board, 1, 5, 0xA8744F);
    }
    art.Oval(56, 107, 49, 8, Gilt);
    art.Oval(56, 107, 47, 7, 0x7CC4AE);
    DrawCurtain(art, true);
    DrawCurtain(art, false);
    for (int x = 0; x <= art.Width(); x += 14) {
        art.Oval(x, 1, 7, 4, Gilt);
        art.Oval(x, 0, 7, 4, 0x8F476F);
    }
    return art;
}

}  // namespace Quorvel::Authoring
