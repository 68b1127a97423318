/*
 * Paints the shop manager from layered shapes, later ones covering earlier ones, so the order of
 * calls in `PaintShopManager` decides what is in front. The parts share nothing but the canvas and
 * the colours handed to them. `time` drives only the sway and the blink; the rest of the figure
 * depends on the looks. A part's outline is usually a larger shape painted first, of which the
 * fill leaves a rim.
 */
#include "Presentation/Avatar.h"

#include <cmath>

#include "Presentation/AvatarCanvas.h"
#include "Presentation/AvatarHair.h"
#include "Presentation/AvatarPalette.h"
#include "Presentation/PixelMath.h"
#include "Presentation/ShopStyle.h"

namespace Quorvel::Presentation {
namespace {

/// In the order of the character creator's options.
enum class Hat { None, Apprentice, WideBrim, StarCrown, MoonHood };

constexpr Color32 AmuletGem = C(143, 219, 180);
constexpr Color32 PouchLeather = C(109, 72, 52);

void Boots(const AvatarCanvas& canvas) {
    for (const int x : {-8, 2}) {
        canvas.R(x, -5, 7, 5, AvatarOutline);
        canvas.R(x + 1, -4, 4, 1, AvatarTrim);
    }
}

void Robe(const AvatarCanvas& canvas, const Shades& robe, int sway) {
    // Only the skirt and hem move with `sway`; the chest stays put and covers the middle of the
    // skirt.
    canvas.R(-9, -23, 19, 18, AvatarOutline);
    canvas.R(sway - 12, -19, 25, 14, AvatarOutline);
    canvas.R(sway - 9, -20, 19, 15, robe.dark);
    canvas.R(-7, -23, 15, 18, robe.base);
    // Folds.
    canvas.R(-5, -21, 3, 15, robe.light);
    canvas.R(5, -20, 3, 15, robe.dark);
    // Hem.
    canvas.R(sway - 10, -7, 21, 2, AvatarTrim);
    canvas.R(sway - 7, -9, 2, 2, AvatarCream);
    canvas.R(sway + 6, -9, 2, 2, AvatarCream);
}

void Arms(const AvatarCanvas& canvas, const Shades& robe, Color32 skin, int sway) {
    // This arm swings with the skirt, while the other one keeps still.
    canvas.R(sway - 9, -19, 3, 9, robe.light);
    canvas.R(sway - 11, -13, 4, 4, skin);
    canvas.R(8, -20, 4, 10, robe.base);
    canvas.R(9, -13, 4, 4, skin);
}

void CollarAndNeck(const AvatarCanvas& canvas, Color32 skin) {
    canvas.R(-7, -24, 15, 3, AvatarTrim);
    canvas.D(0, -21, 3, AvatarOutline);
    canvas.D(0, -21, 2, AmuletGem);
    canvas.R(-2, -25, 5, 4, Darken(skin, 19));
}

void Head(const AvatarCanvas& canvas, Color32 skin) {
    // Two overlapping rectangles leave the corners out, which rounds the head. The skin repeats
    // them one pixel in at the top and sides but reaches the same bottom row, so no line parts the
    // chin from the neck.
    canvas.R(-7, -36, 15, 12, AvatarOutline);
    canvas.R(-8, -33, 17, 7, AvatarOutline);
    canvas.R(-6, -35, 13, 11, skin);
    canvas.R(-7, -32, 15, 6, skin);
    // Lit from the left.
    canvas.R(-6, -35, 3, 8, Lighten(skin, 12));
    canvas.R(5, -31, 2, 6, Darken(skin, 16));
    // Ears.
    canvas.R(-9, -31, 2, 4, skin);
    canvas.R(8, -31, 2, 4, skin);
}

void BaldCrown(const AvatarCanvas& canvas, Color32 skin) {
    canvas.R(-5, -38, 11, 3, AvatarOutline);
    // Its lowest row, -35, is the top row of the head's skin, so it covers the head's outline at
    // -36 and no line crosses the scalp. This needs `Head` to be painted already.
    canvas.R(-4, -37, 9, 3, skin);
    canvas.R(-3, -37, 5, 1, Lighten(skin, 12));
}

void Face(const AvatarCanvas& canvas, Color32 skin, float time) {
    // The eyes close for the last 0.18 of each 5.3 units of time: at 10.5 the remainder is 5.2,
    // which is past 5.12.
    const bool blinking = time > 0 && std::fmod(time, 5.3f) > 5.12f;
    const int eyeHeight = blinking ? 1 : 2;
    canvas.R(-4, -29, 2, eyeHeight, AvatarOutline);
    canvas.R(3, -29, 2, eyeHeight, AvatarOutline);
    // Nose and mouth.
    canvas.R(0, -28, 1, 2, Darken(skin, 30));
    canvas.R(-2, -25, 4, 1, Darken(skin, 45));
}

void ApprenticeHat(const AvatarCanvas& canvas, const Shades& robe) {
    // Brim.
    canvas.R(-11, -37, 25, 4, AvatarOutline);
    canvas.R(-9, -37, 21, 2, robe.light);
    // The cone leans to the right.
    canvas.R(-7, -40, 17, 4, robe.base);
    // Each step shares a row with the one below, so no gap shows. The left edge moves from -7 to
    // -4, 0 and 4 while the right stays between 7 and 9.
    canvas.R(-4, -44, 13, 5, robe.base);
    canvas.R(0, -47, 8, 4, robe.base);
    canvas.R(4, -49, 5, 3, robe.light);
    // Band and star.
    canvas.R(-7, -39, 17, 2, AvatarTrim);
    canvas.D(5, -43, 2, AvatarCream);
}

void WideBrimHat(const AvatarCanvas& canvas, const Shades& robe) {
    // Brim.
    canvas.R(-15, -36, 31, 3, AvatarOutline);
    canvas.R(-13, -36, 27, 2, robe.light);
    // Crown and band.
    canvas.R(-7, -42, 16, 7, AvatarOutline);
    canvas.R(-6, -42, 14, 5, robe.base);
    canvas.R(-6, -38, 14, 2, AvatarTrim);
    // Feather.
    canvas.L(9, -39, 14, -45, Mint);
    canvas.R(11, -43, 3, 2, AvatarCream);
}

void StarCrown(const AvatarCanvas& canvas) {
    canvas.R(-9, -37, 19, 3, AvatarTrim);
    canvas.R(-8, -36, 17, 1, AvatarCream);
    // Three points, each with its gem.
    for (const int x : {-8, -1, 6}) {
        const bool middle = x == -1;
        canvas.R(x, -42, 3, 6, AvatarTrim);
        // `x + 1` is the middle of the point, 3 wide, which puts the gems at -7, 0 and 7; the
        // middle one sits two pixels higher.
        canvas.D(x + 1, middle ? -44 : -42, 2, middle ? AvatarCream : Lilac);
    }
}

// The hood comes in two parts so that the head sits inside it: this one goes on before `Head`,
// `MoonHoodFront` after the face.
void MoonHoodBack(const AvatarCanvas& canvas, const Shades& robe) {
    canvas.R(-10, -39, 21, 19, AvatarOutline);
    canvas.R(-9, -38, 19, 18, robe.dark);
    canvas.R(-8, -36, 17, 15, robe.base);
}

void MoonHoodFront(const AvatarCanvas& canvas, const Shades& robe) {
    // The sides cover columns -10 to -8 and 8 to 10, which hides the ears.
    canvas.R(-10, -35, 3, 15, robe.light);
    canvas.R(8, -35, 3, 15, robe.dark);
    canvas.R(-8, -23, 17, 2, robe.dark);
    // Circlet.
    canvas.R(-5, -38, 10, 2, AvatarTrim);
    canvas.D(0, -38, 2, AvatarCream);
}

void Headwear(const AvatarCanvas& canvas, Hat hat, const Shades& robe) {
    switch (hat) {
        case Hat::None: return;
        case Hat::Apprentice: return ApprenticeHat(canvas, robe);
        case Hat::WideBrim: return WideBrimHat(canvas, robe);
        case Hat::StarCrown: return StarCrown(canvas);
        case Hat::MoonHood: return MoonHoodFront(canvas, robe);
    }
}

void Pouch(const AvatarCanvas& canvas) {
    canvas.R(6, -14, 6, 7, PouchLeather);
    canvas.R(6, -14, 6, 2, AvatarTrim);
    canvas.R(8, -11, 2, 2, AvatarCream);
}

}  // namespace

void PaintShopManager(const AvatarCanvas& canvas, float time, const MasterLooks& looks) {
    // The looks index the palettes directly, so they must be in range before they get here.
    const Color32 skin = MasterSkins[looks.skin];
    const Color32 hair = MasterHairs[looks.hair];
    const Color32 cloth = MasterRobes[looks.robe];
    const Shades robe{cloth, Darken(cloth, 36), Lighten(cloth, 27)};
    const auto hat = static_cast<Hat>(looks.hat);
    const auto hairStyle = static_cast<HairStyle>(looks.hairStyle);
    // The sine is scaled to at most 0.7, so the figure sways by no more than one logical pixel to
    // either side.
    const int sway = Rounded(std::sin(0.85 * time) * 0.7);

    canvas.E(0, -1, 13, 3, AvatarShadow);
    PaintManagerHairBack(canvas, hairStyle, hair, sway);
    Boots(canvas);
    Robe(canvas, robe, sway);
    Arms(canvas, robe, skin, sway);
    CollarAndNeck(canvas, skin);
    if (hat == Hat::MoonHood) MoonHoodBack(canvas, robe);
    Head(canvas, skin);
    if (hairStyle == HairStyle::Bald) BaldCrown(canvas, skin);
    // Hair goes over the head but under the face and hat, so the eyes stay visible and a hat sits
    // on top.
    PaintManagerHairFront(canvas, hairStyle, hair, sway);
    Face(canvas, skin, time);
    Headwear(canvas, hat, robe);
    // Last, because it overlaps the robe and part of the still hand.
    Pouch(canvas);
}

}  // namespace Quorvel::Presentation
