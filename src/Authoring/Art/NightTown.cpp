/*
 * Paints the night sky, the town and the shop's front, each from the back to the front, because
 * later shapes simply cover earlier ones. In the town that order is sky, stars, moon, clouds,
 * hills, a far terrace, a near one, the street and its lanterns. Houses, stars and stones get
 * their places from Scatter, so a changed salt, count or loop step rearranges the picture. Both
 * backdrops have columns left of 0, while the shop front starts at column 0 and is built about its
 * middle column.
 */
#include <cmath>

#include "Authoring/Art/Scenery.h"
#include "Base/Geometry.h"

namespace Quorvel::Authoring {
namespace {

// The sky, the hills and the houses end just above this row, and the street begins on it.
constexpr int StreetY = 188;
constexpr Rgb Zenith = 0x120E2A;
constexpr Rgb Lamplight = 0xFFD98A;
constexpr Rgb Timber = 0x4A2C35;
constexpr Rgb LitTimber = 0x7A4A42;

/// No star shines in `words`, where it would read as punctuation.
void DrawStars(Easel& art, int lowest, const Rect& words) {
    constexpr Rgb Tones[] = {0x4A4180, 0x4A4180, 0x6F62A8, 0x6F62A8, 0xB7A6DE};
    // Three tries for each row keep the density the same at any depth, such as 360 for 120 rows. A
    // star that falls in the words is skipped and not moved, so another rectangle leaves the rest
    // in place.
    for (int star = 0; star < 3 * lowest; ++star) {
        const int x = art.Left() + Scatter(star, 1, art.Width());
        const int y = Scatter(star, 2, lowest);
        if (!words.Contains(Vec2(x, y))) art.Dot(x, y, Tones[Scatter(star, 3, 5)]);
    }
}

void DrawMoon(Easel& art, int x, int y) {
    art.Glow(x, y, 46, 0xC9B4F0, 0.4f);
    art.Oval(x, y, 13, 13, 0xE6CFB4);
    // Smaller and shifted up and left by one, this disc leaves the darker one showing as a rim at
    // the lower right.
    art.Oval(x - 1, y - 1, 12, 12, 0xFFF1D6);
    // Craters.
    art.Oval(x - 5, y - 4, 2, 2, 0xEEDBBE);
    art.Oval(x + 4, y + 3, 3, 3, 0xEEDBBE);
    art.Oval(x - 4, y + 6, 1, 1, 0xEEDBBE);
    art.Oval(x + 4, y - 7, 1, 1, 0xEEDBBE);
}

void DrawCloud(Easel& art, int x, int y, int reach) {
    art.Oval(x, y + 1, reach, 2, 0x56407E);
    art.Oval(x, y, reach, 2, 0x3F3169);
    art.Oval(x - reach / 4, y - 3, reach / 2, 3, 0x3F3169);
    art.Oval(x + reach / 3, y - 2, reach / 3, 2, 0x3F3169);
}

void DrawHills(Easel& art, int y, double phase, Rgb colour) {
    for (int x = art.Left(); x < art.Right(); ++x) {
        // The two waves add up to at most 11 either way, so with y at 160 the tops stay between
        // rows 149 and 171, above the street.
        const int top = y + RoundToInt(8 * std::sin(x / 37.0 + phase) + 3 * std::sin(x / 13.0 + 2 * phase));
        art.Box(x, top, 1, StreetY - top, colour);
    }
}

/// A terrace of gabled houses and the odd tower, some of their windows lit.
void DrawTerrace(Easel& art, int salt, int lowest, Rgb wall, Rgb roof, Rgb window) {
    // The salts from salt to salt + 3 pick a house's kind, reach, height and gap, so two terraces
    // need salts at least four apart to share none of them.
    for (int house = 0, x = art.Left(); x < art.Right(); ++house) {
        const bool tower = Scatter(house, salt, 6) == 0;
        const int reach = tower ? 4 : 7 + Scatter(house, salt + 1, 4);
        // With a lowest of 14, a house's eaves lie in rows 166 to 174, and a tower's 14 rows
        // higher.
        const int eaves = StreetY - lowest - Scatter(house, salt + 2, 9) - (tower ? 14 : 0);
        art.Box(x, eaves, 2 * reach + 1, StreetY - eaves, wall);
        // The roof is painted next and hides the chimney's foot.
        if (!tower) art.Box(x + 2 * reach - 4, eaves - reach, 3, reach, wall);
        art.Taper(x + reach, eaves - (tower ? 14 : reach + 2), tower ? 14 : reach + 2, 0, reach + 2, roof);
        for (int y = eaves + 3; y < StreetY - 4; y += 7) {
            for (int left = x + 3; left + 3 < x + 2 * reach; left += 5) {
                if (Scatter(left, y + salt, 5) < 2) art.Box(left, y, 2, 3, window);
            }
        }
        // A wall is 2 * reach + 1 wide, so at least one column stays open before the next wall.
        x += 2 * reach + 2 + Scatter(house, salt + 3, 7);
    }
}

void DrawStreet(Easel& art) {
    art.Bands(StreetY, art.Height() - StreetY, {0x2A2044, 0x221A3A, 0x1A1430, 0x141026});
    art.Box(art.Left(), StreetY, art.Width(), 1, 0x54406E);
    for (int cobble = 0; cobble < 520; ++cobble) {
        const int depth = Scatter(cobble, 5, 11);
        // Depth 0 gives 3 pixels in row 191 and depth 10 gives 6 in row 231, so the stones grow
        // towards the viewer.
        art.Box(art.Left() + Scatter(cobble, 4, art.Width()), StreetY + 3 + 4 * depth, 3 + depth / 3, 1,
                depth < 5 ? 0x372A55 : 0x261E42);
    }
}

void DrawLantern(Easel& art, int x, int y) {
    art.Glow(x, y + 3, 16, Lamplight, 0.45f);
    art.Taper(x, y - 2, 3, 0, 3, 0x1A1430);
    art.Box(x - 2, y + 1, 5, 5, Lamplight);
    art.Box(x - 1, y + 2, 3, 3, 0xFFF6DC);
    art.Box(x - 2, y + 6, 5, 1, 0x1A1430);
}

void DrawRoof(Easel& art, int middle) {
    // The chimney.
    art.Box(middle + 66, 8, 11, 14, 0x6B4A63);
    art.Box(middle + 73, 8, 4, 14, 0x523A55);
    art.Box(middle + 64, 6, 15, 3, 0x8E6A80);
    // Courses of shingles, each wider than the one above it.
    for (int course = 0; course < 7; ++course) {
        const int y = 14 + 4 * course;
        const int reach = 88 + 3 * course;
        art.Taper(middle, y, 4, reach - 2, reach, 0x2A5A66);
        for (int x = middle - reach + 2; x + 6 < middle + reach; x += 6) {
            // A shingle covers five of six columns and three of four rows, so the darker course
            // shows through as joints.
            art.Box(x, y, 5, 3, Scatter(x, course, 4) == 0 ? 0x4C9790 : 0x3A7A7E);
        }
    }
    art.Box(middle - 88, 12, 177, 2, 0x7CC4AE);
}

void DrawAwning(Easel& art, int middle) {
    for (int stripe = 0; stripe < 23; ++stripe) {
        const int x = middle - 103 + 9 * stripe;
        const bool rose = stripe % 2 == 0;
        // The box painted next covers the oval down to row 48, which leaves a scallop in rows 49
        // to 52.
        art.Oval(x + 4, 49, 4, 3, rose ? 0xB85C86 : 0xE3CDB4);
        art.Box(x, 42, 9, 7, rose ? 0xDB7FA3 : 0xFFF1D6);
        art.Box(x, 42, 9, 2, rose ? 0x8F476F : 0xBBA19C);
    }
}

void DrawFlowerBox(Easel& art, int x, int y) {
    constexpr Rgb Petals[] = {0xE6A4BF, 0xF7D394, 0xCEAEF4};
    for (int plant = 0; plant < 8; ++plant) {
        art.Oval(x + 2 + 4 * plant, y, 2, 2, plant % 2 == 0 ? 0x4E9470 : 0x38675A);
        art.Dot(x + 2 + 4 * plant, y - 1 - plant % 2, Petals[plant % 3]);
    }
    art.Box(x, y + 1, 33, 4, Timber);
    art.Box(x, y + 1, 33, 1, LitTimber);
}

}  // namespace

Easel PaintNightSky() {
    Easel art = BackdropEasel();
    art.Bands(0, art.Height(), {Zenith, 0x171233, 0x1D163D, 0x241A47, 0x2C1F50, 0x362458});
    DrawStars(art, art.Height(), {14, 7, 152, 32});
    art.Glow(200, 100, 84, 0x8F6FD0, 0.3f);
    return art;
}

Easel PaintNightTown() {
    Easel art = BackdropEasel();
    art.Bands(
        0, StreetY,
        {Zenith, 0x171233, 0x1D163D, 0x241A47, 0x2C1F50, 0x37255A, 0x472C65, 0x5E366F, 0x7E4476, 0xA65A7C, 0xC9787F});
    DrawStars(art, 120, {14, 9, 100, 96});
    DrawMoon(art, 167, 36);
    for (const int x : {-150, -52, 176, 430, 520})
        DrawCloud(art, x, 50 + Scatter(x, 6, 14) * 3, 20 + Scatter(x, 7, 12));
    DrawHills(art, 160, 1, 0x5A3870);
    DrawTerrace(art, 10, 14, 0x43305F, 0x392955, 0xB9858A);
    DrawTerrace(art, 20, 8, 0x281E44, 0x1F1739, Lamplight);
    DrawStreet(art);
    for (const int x : {-170, -100, -30, 10, 168, 430, 500, 570}) {
        // The post's top row, 170, is also the row of the lantern's bottom plate.
        art.Box(x, StreetY - 18, 1, 21, 0x120E22);
        art.Box(x - 1, StreetY, 3, 3, 0x120E22);
        DrawLantern(art, x, StreetY - 24);
    }
    return art;
}

Easel PaintShopFront() {
    constexpr int Middle = 108;
    Easel art(217, 172);
    // The timber frame, on a footing of stones.
    art.Box(9, 42, 198, 122, Timber);
    for (const int post : {10, 200}) {
        art.Box(post, 42, 6, 122, LitTimber);
        art.Box(post, 42, 1, 122, 0xA06A52);
        for (int grain = 0; grain < 12; ++grain)
            art.Box(post + 2 + Scatter(grain, post, 3), 56 + 9 * grain, 1, 4, Timber);
    }
    // The wall starts in row 53, right below the awning's scallops, and leaves eight columns of
    // the frame on either side.
    art.Box(17, 53, 182, 107, 0xD9A866);
    art.Box(7, 163, 202, 9, 0x3A2E52);
    for (int stone = 0; stone < 40; ++stone) {
        const int row = stone / 20;
        art.Box(8 + 10 * (stone % 20) + row, 164 + 4 * row, 9, 3, Scatter(stone, 8, 3) == 0 ? 0x77668F : 0x5E5079);
    }
    art.Box(6, 160, 204, 3, 0xA06A52);
    for (const int x : {24, 91, 159}) DrawFlowerBox(art, x, 164);

    DrawRoof(art, Middle);
    DrawAwning(art, Middle);
    // The signboard.
    art.Box(Middle - 58, 16, 117, 23, 0x1F1739);
    art.Box(Middle - 58, 15, 117, 22, 0xD9A866);
    art.Box(Middle - 57, 16, 115, 20, 0x33203A);
    for (const int x : {3, 212}) {
        art.Box(x < Middle ? x : x - 5, 66, 6, 1, 0x1A1430);
        // The lantern's glow keeps each pixel's alpha, so it lights the frame and leaves the clear
        // ground beside the shop clear.
        DrawLantern(art, x, 69);
    }
    return art;
}

}  // namespace Quorvel::Authoring
