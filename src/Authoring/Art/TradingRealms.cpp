/*
 * Paints a sea backdrop and five islands. PaintIsland picks a painter by its number; each painter
 * starts with the land and then adds what stands on it, with later shapes covering earlier ones
 * and DrawShop called in every one. The islands share a fixed frame of 76 by 60 pixels with the
 * origin in the middle column, so the land and shop helpers use absolute positions. The sea has
 * the backdrop's origin instead, and its ornaments are told where to go.
 */
#include <array>

#include "Authoring/Art/Scenery.h"

namespace Quorvel::Authoring {
namespace {

constexpr Rgb Foam = 0x7FB8CC;
constexpr Rgb Canvas = 0xFFF1D6;
constexpr Rgb Lamplight = 0xFFD98A;
constexpr Rgb Wood = 0x815C4C;
constexpr Rgb Lava = 0xFF8A3C;

/// An island's origin is the top of its middle column, and its buildings stand on this row.
constexpr int GroundY = 42;

struct Land {
    Rgb cliff, shore, turf, litTurf;
};

/// Three ovals that make one uneven outline.
void DrawOutline(Easel& art, int y, int grow, Rgb colour) {
    // The height grows by half of what the width does, which keeps the outline flat: a grow of 9
    // gives this oval a reach of 32 by 12.
    art.Oval(0, y, 23 + grow, 8 + grow / 2, colour);
    art.Oval(-14, y + 2, 13 + grow, 5 + grow / 2, colour);
    art.Oval(16, y - 1, 12 + grow, 5 + grow / 2, colour);
}

void DrawPlateau(Easel& art, const Land& land) {
    // The turf lies three rows above this lower outline, so the cliff stays visible along the
    // front edge.
    DrawOutline(art, GroundY + 2, 0, land.cliff);
    DrawOutline(art, GroundY, 0, land.cliff);
    DrawOutline(art, GroundY - 1, 0, land.turf);
    art.Oval(-3, GroundY - 1, 17, 5, land.litTurf);
    for (int tuft = 0; tuft < 14; ++tuft) {
        // The tufts have the colour of the plain turf, so they show only on the lit oval.
        art.Box(Scatter(tuft, 1, 36) - 19, GroundY - 4 + Scatter(tuft, 2, 9), 2, 1, land.turf);
    }
    art.Taper(0, GroundY + 1, 7, 1, 3, land.shore);
}

void DrawIsle(Easel& art, const Land& land) {
    // The rings go from the widest to the narrowest, each leaving the rim of the one before it in
    // view. A grow of 9 just fits: it reaches column 37 and row 59, the last ones of the picture.
    DrawOutline(art, GroundY + 5, 9, 0x235579);
    DrawOutline(art, GroundY + 4, 6, 0x2F7590);
    DrawOutline(art, GroundY + 4, 4, Foam);
    DrawOutline(art, GroundY + 3, 3, land.shore);
    DrawPlateau(art, land);
}

void DrawShop(Easel& art, Rgb roof, Rgb shadedRoof) {
    art.Box(-8, GroundY - 11, 17, 12, 0xF0DDB9);
    art.Box(6, GroundY - 11, 3, 12, 0xC9AE94);
    art.Box(4, GroundY - 22, 3, 5, Wood);
    art.Taper(0, GroundY - 19, 9, 5, 10, roof);
    // The lines lie in rows 25, 28 and 31, where the roof's reach is 6, 8 and 10, so they end
    // flush with its edges.
    for (const int course : {1, 2, 3})
        art.Box(-4 - 2 * course, GroundY - 20 + 3 * course, 9 + 4 * course, 1, shadedRoof);
    for (int stripe = 0; stripe < 9; ++stripe) {
        // Eight stripes of 2 pixels and a last one of 1 fill the wall's 17.
        art.Box(-8 + 2 * stripe, GroundY - 9, stripe < 8 ? 2 : 1, 2, stripe % 2 == 0 ? 0xDB7FA3 : Canvas);
    }
    art.Box(-1, GroundY - 5, 3, 6, 0x4A2C35);
    for (const int x : {-6, 4}) {
        art.Box(x, GroundY - 5, 3, 3, 0xF2A93F);
        art.Box(x, GroundY - 2, 3, 1, Wood);
    }
}

void DrawPine(Easel& art, int x, int y, int height) {
    art.Box(x, y - 3, 2, 3, Wood);
    // Each tier takes two thirds of the height, and the upper one stands a third higher: at height
    // 24 both are 16 rows tall and overlap by 8.
    art.Peak(x, y - 2, 5, height * 2 / 3, 0x38805F, 0x25574C);
    art.Peak(x, y - height / 3 - 2, 4, height * 2 / 3, 0x55A876, 0x38805F);
}

void DrawBoat(Easel& art, int x, int y) {
    art.Box(x - 8, y + 3, 17, 1, Foam);
    art.Taper(x, y, 3, 7, 4, Wood);
    art.Peak(x, y - 1, 5, 11, Canvas, 0xC9B6D8);
    art.Box(x, y - 14, 1, 14, 0x4A2C35);
    art.Box(x + 1, y - 14, 3, 2, 0xDB7FA3);
}

void DrawCrystal(Easel& art, int x, int y, int height, Rgb lit, Rgb shaded) {
    art.Box(x - 2, y - height, 3, height, lit);
    art.Box(x + 1, y - height, 2, height, shaded);
    art.Peak(x, y - height, 2, 4, Canvas, lit);
}

void DrawPuff(Easel& art, int x, int y, int reach, Rgb lit, Rgb shaded) {
    art.Oval(x, y + 1, reach, 2, shaded);
    art.Oval(x, y, reach - 1, 2, lit);
    art.Oval(x - 1, y - 2, reach / 2, 2, lit);
}

void DrawWoodland(Easel& art) {
    DrawIsle(art, {0x6B4A45, 0xD7BD8A, 0x4E9470, 0x6FB37F});
    DrawPine(art, -9, 35, 24);
    DrawPine(art, 11, 35, 21);
    DrawPine(art, -17, 39, 21);
    DrawPine(art, 22, 40, 19);
    // The trees painted before the shop stand behind it, and those painted after it stand in
    // front.
    DrawShop(art, 0xB85C86, 0x8F476F);
    DrawPine(art, -23, 45, 15);
    DrawPine(art, 15, 45, 13);
    for (const int x : {-13, 8}) {
        art.Box(x, 45, 1, 2, Canvas);
        art.Taper(x, 43, 2, 1, 2, 0xE0605A);
    }
}

void DrawHarbour(Easel& art) {
    DrawIsle(art, {0x4F5A7A, 0xE3CFA0, 0x4F9DA0, 0x74BDB2});
    // The lighthouse.
    for (int band = 0; band < 5; ++band) {
        // Each band ends at the reach where the next begins, so the tower widens from 2 to 4
        // without a jump between bands.
        art.Taper(19, 17 + 5 * band, 5, 2 + band / 2, 2 + (band + 1) / 2, band % 2 == 0 ? Canvas : 0xE0605A);
    }
    art.Box(15, 16, 9, 1, 0x33203A);
    art.Box(17, 12, 5, 4, Lamplight);
    art.Peak(19, 12, 4, 5, 0xE0605A, 0xA8434F);
    for (const int x : {9, 25}) art.Box(x, 13, 5, 1, Lamplight);
    DrawShop(art, 0x4A78B8, 0x365890);
    // The jetty.
    for (int plank = 0; plank < 9; ++plank) art.Box(-32 + 2 * plank, 46, 2, 4, plank % 2 == 0 ? 0xE0B57A : 0xAA825A);
    for (const int x : {-32, -25, -18}) art.Box(x, 50, 1, 3, 0x4A2C35);
    art.Box(-15, 39, 4, 4, 0xAA825A);
}

void DrawBazaar(Easel& art) {
    DrawIsle(art, {0x8F4E4E, 0xF0CE94, 0xCB8862, 0xE3A772});
    // A domed tower and a palm.
    art.Box(9, 19, 9, 19, 0xE9C08E);
    art.Box(15, 19, 3, 19, 0xC28F68);
    art.Oval(13, 15, 5, 4, 0xE8A23F);
    art.Peak(13, 12, 2, 5, Lamplight, 0xE8A23F);
    art.Box(12, 23, 2, 4, 0x4A2C35);
    art.Line(-13, 37, -16, 20, Wood);
    art.Line(-12, 37, -15, 20, Wood);
    for (const int reach : {-7, -4, 4, 7}) {
        // The end lies 2 * abs(reach) - 11 rows below the start, so fronds of reach 7 droop by
        // three rows and those of reach 4 rise by three.
        for (const int y : {19, 20}) art.Line(-15, y, -15 + reach, y + 2 * std::abs(reach) - 11, 0x55A876);
    }
    DrawShop(art, 0xD0603F, 0x9E4038);
    for (const int x : {-19, 20}) {
        const int y = x < 0 ? 46 : 43;
        art.Peak(x, y, 7, 11, x < 0 ? 0xD9534F : 0x8C6BC8, x < 0 ? 0xA8434F : 0x67499E);
        art.Box(x - 5, y - 4, 11, 1, Lamplight);
        art.Taper(x, y - 5, 5, 0, 2, 0x33203A);
        art.Box(x, y - 13, 3, 2, Lamplight);
    }
}

void DrawCitadel(Easel& art) {
    // It floats, on a keel of rock.
    art.Taper(0, GroundY + 5, 13, 20, 2, 0x5E5079);
    art.Taper(-15, GroundY + 6, 8, 9, 0, 0x77668F);
    art.Taper(16, GroundY + 4, 8, 9, 0, 0x4A3E66);
    DrawPlateau(art, {0x77668F, 0xE6D9EC, 0xA892D0, 0xC9B6EA});
    // The height 38 - top makes all three spires end on row 37; the shop, painted later, covers
    // the foot of the middle one.
    for (const auto& [x, top] : {std::pair{0, 12}, {-13, 20}, {13, 18}}) {
        art.Box(x - 3, top, 7, 38 - top, 0xE6E4F7);
        art.Box(x + 2, top, 2, 38 - top, 0xB0A8D8);
        art.Peak(x, top, 5, 10, 0x8FE0EC, 0x4FA6CC);
        art.Box(x - 1, top + 3, 2, 3, 0x4A78B8);
    }
    DrawShop(art, 0x8C7BD6, 0x67499E);
    DrawCrystal(art, -21, 43, 7, 0x8FE0EC, 0x4FA6CC);
    DrawCrystal(art, 22, 41, 9, 0x8FE0EC, 0x4FA6CC);
    DrawPuff(art, -26, 50, 9, 0xF4F0FF, 0xB0A8D8);
    DrawPuff(art, 26, 47, 8, 0xF4F0FF, 0xB0A8D8);
}

void DrawSanctum(Easel& art) {
    DrawIsle(art, {0x221A36, 0x6A5A84, 0x3F3358, 0x54457A});
    // The volcano.
    art.Taper(7, 12, 26, 5, 19, 0x382C52);
    // The lighter cone is narrower and lies further left, so the darker one stays in view as shade
    // on the right.
    art.Taper(4, 12, 26, 2, 15, 0x5A4A7E);
    art.Oval(7, 12, 5, 1, Lava);
    art.Box(5, 12, 5, 1, Lamplight);
    // The flow is painted twice, one column apart, to make it thicker, and each line starts where
    // the one before it ended.
    for (const int x : {0, 1}) {
        art.Line(9 + x, 13, 12 + x, 23, Lava);
        art.Line(12 + x, 23, 16 + x, 33, Lava);
        art.Line(16 + x, 33, 14 + x, 44, 0xE0503C);
    }
    art.Oval(15, 44, 4, 1, Lava);
    DrawPuff(art, 10, 6, 5, 0x8F7FB4, 0x6A5A84);
    DrawShop(art, 0x67499E, 0x46317A);
    DrawCrystal(art, -16, 40, 14, 0xB48CF0, 0x7A56C4);
    DrawCrystal(art, -22, 45, 8, 0xF08CC0, 0xB85C96);
    DrawCrystal(art, 24, 42, 7, 0xB48CF0, 0x7A56C4);
}

void DrawCompass(Easel& art, int x, int y) {
    art.Oval(x, y, 8, 8, 0x3F7494);
    art.Oval(x, y, 7, 7, 0x1A3558);
    art.Peak(x, y + 1, 2, 13, 0xF7D394, 0xB9854E);
    art.Taper(x, y + 1, 11, 2, 0, Foam);
    art.Box(x - 11, y, 23, 1, Foam);
    art.Oval(x, y, 1, 1, Canvas);
}

void DrawSerpent(Easel& art, int x, int y) {
    constexpr Rgb Scales = 0x55A88E;
    for (const int hump : {x + 9, x + 19}) {
        art.Taper(hump, y - 4, 4, 1, 3, Scales);
        art.Dot(hump, y - 5, 0xDB7FA3);
    }
    art.Box(x, y - 8, 3, 8, Scales);
    art.Box(x - 4, y - 10, 6, 3, Scales);
    art.Dot(x - 1, y - 9, Canvas);
    art.Box(x - 2, y, 27, 1, Foam);
}

void DrawSkerry(Easel& art, int x, int y) {
    art.Oval(x, y, 11, 3, 0x235579);
    art.Oval(x, y, 7, 1, Foam);
    art.Peak(x - 1, y + 1, 4, 8, 0x77668F, 0x4A3E66);
    art.Peak(x + 4, y + 1, 2, 4, 0x77668F, 0x4A3E66);
}

}  // namespace

Easel PaintSea() {
    Easel art = BackdropEasel();
    // The nine colours mirror about the fifth, which makes the sea lightest halfway down.
    art.Bands(0, art.Height(),
              {0x12163A, 0x15204A, 0x182C55, 0x1A3860, 0x1B4068, 0x1A3860, 0x182C55, 0x15204A, 0x12163A});
    for (int wave = 0; wave < 330; ++wave) {
        const int x = art.Left() + Scatter(wave, 3, art.Width());
        const int y = 40 + Scatter(wave, 4, 190);
        const Rgb crest = Scatter(wave, 5, 4) == 0 ? 0x3A7092 : 0x27507A;
        art.Box(x, y, 3, 1, crest);
        for (const int side : {x - 2, x + 3}) art.Box(side, y + 1, 2, 1, crest);
    }
    DrawCompass(art, 364, 60);
    DrawBoat(art, 80, 82);
    DrawBoat(art, 202, 64);
    DrawSerpent(art, 266, 157);
    for (const auto& [x, y] :
         {std::pair{122, 156}, {44, 70}, {-30, 96}, {-62, 178}, {436, 132}, {462, 72}, {-140, 130}}) {
        DrawSkerry(art, x, y);
    }
    DrawBoat(art, -44, 140);
    DrawBoat(art, 448, 190);
    return art;
}

Easel PaintIsland(int location) {
    // The order is that of the location numbers. The lookup throws for a number outside 0 to 4,
    // even a negative one, which turns into a huge index.
    constexpr std::array Islands{DrawWoodland, DrawHarbour, DrawBazaar, DrawCitadel, DrawSanctum};
    Easel art(76, 60, 38);
    Islands.at(location)(art);
    return art;
}

}  // namespace Quorvel::Authoring
