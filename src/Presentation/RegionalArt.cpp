/*
 * Draws what sets locations 1 to 4 apart, from a table whose rows each hold three colours and
 * three painter functions. One entry point paints the pillars, the header sign and the emblem, the
 * other the front edge; both pick the row by location minus one and draw nothing at location 0.
 * Later shapes cover earlier ones, so the order of calls within a painter matters. No state is
 * kept between frames: the flames get their heights from the frame's time alone.
 */
#include "Presentation/RegionalArt.h"

#include <array>
#include <cmath>

#include "Presentation/Canvas.h"
#include "Presentation/Frame.h"
#include "Presentation/Goods.h"
#include "Presentation/Palette.h"
#include "Presentation/PixelMath.h"

namespace Quorvel::Presentation {
namespace {

// Left edges of the two shafts. Shard also compares against this value to tell the pillars apart.
constexpr int LeftPillar = 27;
constexpr int RightPillar = 680;
// Both the ground of three signs and the colour that cuts shapes out of their motifs, so a sign
// using such a cut-out must keep this as its `signGround`.
constexpr Color32 NightSky = C(27, 36, 61);

// Moonharbor Docks.

void CrossBrace(Canvas& canvas, int x, int y) {
    canvas.Line(x + 2, y + 5, x + 10, y + 32, Cream);
    canvas.Line(x + 10, y + 5, x + 2, y + 32, Teal);
}

void HarborSign(Canvas& canvas, const Frame&) {
    for (int wave = 0; wave < 13; ++wave) {
        const int x = 252 + 18 * wave;
        canvas.Rect(x, 39 + wave % 2, 12, 2, Blue);
        canvas.Rect(x + 3, 42, 8, 1, Mint);
    }
    // A crescent moon and a sail.
    canvas.Circle(360, 30, 9, Cream);
    // This disc is shifted right and up and has the ground's colour, so it hides part of the cream
    // one and leaves the crescent.
    canvas.Circle(364, 27, 8, NightSky);
    canvas.Line(260, 21, 260, 39, WoodLight);
    canvas.Line(260, 22, 278, 36, Cream);
    canvas.Line(278, 36, 260, 36, Cream);
}

void Quayside(Canvas& canvas, const Frame&) {
    canvas.UntintedRect(0, 410, 720, 10, C(39, 84, 110));
    for (int wave = 0; wave < 26; ++wave) {
        const int x = 4 + 28 * wave;
        const int y = 413 + 3 * (wave % 2);
        canvas.UntintedRect(x, y, 17, 1, C(112, 175, 187));
        canvas.UntintedRect(x + 3, y + 1, 8, 1, C(76, 133, 155));
    }
    // The ropes below use literal end points that touch these posts, so they have to be moved
    // along with them.
    for (const int bollard : {270, 442}) {
        canvas.Rect(bollard - 1, 395, 11, 20, WoodDark);
        canvas.Rect(bollard - 2, 394, 13, 5, WoodLight);
        canvas.Rect(bollard, 401, 9, 3, Cream);
    }
    // Mooring ropes.
    canvas.Line(279, 402, 296, 406, Cream);
    canvas.Line(423, 406, 441, 402, Cream);
}

// Emberfall Bazaar.

/// Between 0 and 2.
double Flicker(float angle) {
    return std::sin(static_cast<double>(angle)) + 1;
}

void Niche(Canvas& canvas, int x, int y) {
    canvas.Rect(x + 3, y + 10, 6, 18, Ink);
    canvas.Rect(x + 5, y + 12, 2, 14, Rose);
}

void FurnaceSign(Canvas& canvas, const Frame& frame) {
    for (int flame = 0; flame < 9; ++flame) {
        const int x = 252 + 24 * flame;
        // The flicker adds 0 to 8, so a flame is 8 to 16 pixels high. Using x as part of the angle
        // puts neighbours out of step.
        const int height = 8 + Trunc(4 * Flicker(2 * frame.time + static_cast<float>(x)));
        canvas.Rect(x, 44 - height, 14, height, Rose);
        // The core is half as high and stands one pixel above the flame's foot: a height of 13
        // gives a core of 6, from y 37 to 42.
        canvas.Rect(x + 3, 43 - height / 2, 7, height / 2, Gold);
    }
    // The bars come after the flames so that the fire burns behind them.
    for (int bar = 0; bar < 6; ++bar) canvas.Rect(262 + 39 * bar, 20, 4, 26, Steel);
}

void Brazier(Canvas& canvas, const Frame& frame, int x) {
    canvas.Rect(x - 7, 412, 15, 3, Deep);
    canvas.Rect(x - 3, 399, 7, 13, WoodDark);
    canvas.Rect(x - 8, 398, 17, 5, Gold);
    // The tongues stand 4 pixels apart and one radian out of phase, each 6 to 10 pixels high. All
    // of them end at y 398, the top of the bowl.
    for (const int tongue : {-1, 0, 1}) {
        const int height = 6 + Rounded(2 * Flicker(3 * frame.time + static_cast<float>(tongue)));
        canvas.Rect(x - 1 + 4 * tongue, 398 - height, 3, height, tongue == 0 ? LightGold : Rose);
    }
}

void BazaarStreet(Canvas& canvas, const Frame& frame) {
    canvas.UntintedRect(0, 410, 720, 10, C(93, 49, 49));
    for (int tile = 0; tile < 30; ++tile) {
        const int x = 2 + 24 * tile;
        canvas.UntintedRect(x, 414 + tile % 2, 19, 1, C(153, 84, 62));
        canvas.UntintedRect(x + 12, 416, 3, 1, Gold);
    }
    Brazier(canvas, frame, 277);
    Brazier(canvas, frame, 443);
}

// Skyglass Citadel.

void Jewel(Canvas& canvas, int x, int y) {
    canvas.Diamond(x + 6, y + 18, 5, LightGold);
    canvas.P(x + 6, y + 18, Cream);
}

void ConstellationSign(Canvas& canvas, const Frame&) {
    constexpr int Stars = 8;
    // Stars are 29 pixels apart, so x / 29 grows by one per star and the heights repeat as 36, 26,
    // 31. Deriving y from x lets a line find the next star's height before that star is drawn.
    const auto starY = [](int x) { return 26 + 5 * (x / 29 % 3); };
    for (int star = 0; star < Stars; ++star) {
        const int x = 256 + 29 * star;
        canvas.Spark(x, starY(x), Cream);
        if (star + 1 < Stars) canvas.Line(x, starY(x), x + 29, starY(x + 29), Blue);
    }
    // A ring.
    canvas.Circle(360, 32, 9, Lilac);
    // Covering the inner disc with the ground's colour leaves a ring 3 pixels wide.
    canvas.Circle(360, 32, 6, NightSky);
}

void CloudBank(Canvas& canvas, const Frame&) {
    canvas.UntintedRect(0, 410, 720, 10, C(112, 156, 181));
    for (int cloud = 0; cloud < 12; ++cloud) {
        const int x = 12 + 62 * cloud;
        canvas.UntintedRect(x, 411, 34, 4, C(206, 226, 229));
        // The puff starts one pixel above the strip, which breaks up its straight upper edge.
        canvas.UntintedRect(x + 7, 409, 17, 3, C(232, 240, 235));
    }
    for (const int banner : {273, 447}) {
        canvas.Rect(banner, 389, 2, 26, Gold);
        canvas.Rect(banner - 4, 414, 10, 3, SteelLight);
        canvas.Rect(banner + 2, 390, 15, 10, Blue);
        canvas.Rect(banner + 2, 400, 12, 2, Blue);
        canvas.Diamond(banner + 9, 395, 3, Cream);
    }
}

// Obsidian Sanctum.

void Shard(Canvas& canvas, int x, int y) {
    // The ornament learns which pillar it is on only from x, which Pillar passes on unchanged:
    // rose on the left, lilac on the right.
    canvas.Crystal(x + 6, y + 25, 8, x == LeftPillar ? Rose : Lilac);
    canvas.Spark(x + 6, y + 10, Gold);
}

void CrystalSign(Canvas& canvas, const Frame&) {
    for (int pair = 0; pair < 7; ++pair) {
        const int x = 260 + 34 * pair;
        canvas.Crystal(x, 43, pair % 2 == 0 ? 17 : 12, Lilac);
        canvas.Crystal(x + 9, 44, 8, Rose);
    }
    canvas.Diamond(360, 30, 11, Gold);
    canvas.Diamond(360, 30, 6, LightGold);
}

void EmberRift(Canvas& canvas, const Frame&) {
    canvas.UntintedRect(0, 410, 720, 10, C(40, 24, 50));
    for (int ember = 0; ember < 23; ++ember) {
        canvas.UntintedRect(32 * ember, 414, 26, 2, C(178, 67, 78));
        canvas.UntintedRect(32 * ember + 9, 415, 12, 1, C(245, 163, 91));
    }
    for (const int shrine : {284, 452}) {
        canvas.Rect(shrine - 14, 390, 13, 24, Deep);
        canvas.Crystal(shrine - 8, 408, 17, Lilac);
        canvas.Crystal(shrine, 414, 9, Rose);
        canvas.Spark(shrine - 8, 388, Gold);
    }
}

// All that differs between locations. A pillar ornament gets no frame and so cannot follow the
// animation clock, while the sign and the front edge can.
struct Region {
    Color32 accent;
    Color32 pillar;
    Color32 signGround;
    void (*pillarOrnament)(Canvas&, int x, int y);
    void (*signMotif)(Canvas&, const Frame&);
    void (*frontEdge)(Canvas&, const Frame&);
};

/// Locations 1 to 4.
constexpr std::array<Region, Recoloring::LocationCount - 1> Regions{{
    {Mint, Steel, NightSky, CrossBrace, HarborSign, Quayside},
    {Gold, WoodDark, C(94, 42, 34), Niche, FurnaceSign, BazaarStreet},
    {Blue, Steel, NightSky, Jewel, ConstellationSign, CloudBank},
    {Lilac, Steel, NightSky, Shard, CrystalSign, EmberRift},
}};

void Pillar(Canvas& canvas, const Region& region, int x) {
    canvas.Rect(x, 57, 12, 246, Deep);
    canvas.Rect(x + 2, 59, 8, 242, region.pillar);
    // Bands start at y 62, 101 and so on to 296, where the last one ends level with the inner
    // shaft at 301. The ornament gets the band's top and must add at least 5 to y to stay clear of
    // it.
    for (int band = 0; band < 7; ++band) {
        const int y = 62 + 39 * band;
        canvas.Rect(x - 2, y, 16, 5, region.accent);
        region.pillarOrnament(canvas, x, y);
    }
}

void RoomEmblem(Canvas& canvas, int room, Color32 accent) {
    // The centre of the plate; the emblems below are placed around it.
    const int x = room == Shopfront ? 620 : 92;
    canvas.Rect(x - 14, 21, 28, 24, WoodDark);
    canvas.Rect(x - 12, 23, 24, 20, accent);
    switch (room) {
        case PotionLab:
            canvas.Rect(x - 4, 27, 8, 12, Deep);
            canvas.Rect(x - 2, 25, 4, 4, Cream);
            break;
        case Scriptorium: ScrollSheet(canvas, x - 8, 28, 16, 9); break;
        case StaffWorkshop:
            canvas.Line(x - 5, 39, x + 5, 27, Deep);
            canvas.Crystal(x + 5, 27, 4, Cream);
            break;
        case Shopfront: RuneTile(canvas, x, 33, Gold); break;
        case EnchantingRoom: Charm(canvas, x, 33, 7, Gold); break;
        default: canvas.Diamond(x, 33, 7, Cream); break;
    }
}

}  // namespace

void DrawRegionalArchitecture(Canvas& canvas, const Frame& frame) {
    if (canvas.Location() == 0) return;
    // Location 0 has returned by now, so the index cannot be -1; it must not exceed 4 either.
    const Region& region = Regions[canvas.Location() - 1];
    Pillar(canvas, region, LeftPillar);
    Pillar(canvas, region, RightPillar);
    // The header sign.
    canvas.Rect(246, 18, 228, 30, Deep);
    // Leaves a 3-pixel border of the darker frame. The motif has to follow, since this fill would
    // cover it.
    canvas.Rect(249, 21, 222, 24, region.signGround);
    region.signMotif(canvas, frame);
    RoomEmblem(canvas, frame.room, region.accent);
}

void DrawLocationCues(Canvas& canvas, const Frame& frame) {
    if (canvas.Location() != 0) Regions[canvas.Location() - 1].frontEdge(canvas, frame);
}

}  // namespace Quorvel::Presentation
