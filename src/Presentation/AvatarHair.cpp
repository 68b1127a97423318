/*
 * Paints the shop manager's hair in two passes, one for what lies behind the body and one for what
 * lies over the head, so the body belongs between them. Both passes derive the same three shades
 * from the chosen colour and then pick one helper by style. Nothing is remembered from one pass to
 * the next: the halves match only if the caller hands the same style, colour and sway to both.
 */
#include "Presentation/AvatarHair.h"

#include "Presentation/AvatarCanvas.h"
#include "Presentation/AvatarPalette.h"

namespace Quorvel::Presentation {
namespace {

// The initializer goes by position, so its order has to follow the fields of Shades: base, dark,
// light.
Shades HairShades(Color32 color) {
    return {color, Darken(color, 23), Lighten(color, 23)};
}

// Behind the body.

void HangingHair(const AvatarCanvas& canvas, const Shades& hair, int length) {
    // The outline goes first, and the dark fill starts one further in at the left, right and top.
    // The bottom gets no such margin: for a length of 18 both reach -19, as -37 + 18 equals -36 +
    // 17.
    canvas.R(-10, -37, 21, length, AvatarOutline);
    canvas.R(-9, -36, 19, length - 1, hair.dark);
}

// Gives the outline the full radii and then the hair colour radii one smaller, so 4 by 4 is
// followed by 3 by 3.
void RoundLock(const AvatarCanvas& canvas, const Shades& hair, int x, int y, int rx, int ry) {
    canvas.E(x, y, rx, ry, AvatarOutline);
    canvas.E(x, y, rx - 1, ry - 1, hair.base);
}

void PonytailBack(const AvatarCanvas& canvas, const Shades& hair, int sway) {
    canvas.E(10, -31, 4, 5, AvatarOutline);
    // Sway is added to x in the three calls for the tail, while the outline, the tie and the shine
    // stay put. The tail thus swings from a fixed root.
    canvas.R(sway + 9, -30, 6, 14, hair.dark);
    canvas.R(sway + 10, -28, 3, 12, hair.base);
    canvas.R(sway + 11, -18, 3, 5, hair.base);
    // Tie and shine.
    canvas.R(9, -31, 5, 2, Gold);
    canvas.R(10, -29, 2, 7, hair.light);
}

void BunBack(const AvatarCanvas& canvas, const Shades& hair) {
    RoundLock(canvas, hair, 2, -39, 6, 5);
    RoundLock(canvas, hair, 10, -27, 4, 4);
    canvas.R(9, -29, 2, 1, hair.light);
}

void CurlyBack(const AvatarCanvas& canvas, const Shades& hair) {
    // Six locks three apart, from x = -8 to 7, with the odd ones one higher (-38 instead of -37)
    // to make the top uneven.
    for (int curl = 0; curl < 6; ++curl) RoundLock(canvas, hair, -8 + 3 * curl, -37 - curl % 2, 4, 4);
    for (const int y : {-32, -28, -24}) {
        RoundLock(canvas, hair, -9, y, 4, 4);
        RoundLock(canvas, hair, 9, y, 4, 4);
    }
}

void AfroBack(const AvatarCanvas& canvas, const Shades& hair) {
    canvas.E(0, -32, 13, 13, AvatarOutline);
    canvas.E(0, -33, 12, 12, hair.base);
    for (int tuft = 0; tuft < 8; ++tuft) {
        // The eight tufts run from x = -10 to 11. The light ones cycle through three heights, -39
        // to -41, the dark ones through two.
        const int x = -10 + 3 * tuft;
        canvas.R(x, -39 - tuft % 3, 2, 2, hair.light);
        canvas.R(x, -23 + tuft % 2, 2, 2, hair.dark);
    }
}

// Over the head.

void CrownAndTemples(const AvatarCanvas& canvas, const Shades& hair) {
    canvas.R(-8, -37, 17, 5, hair.base);
    canvas.R(-6, -37, 10, 2, hair.light);
    canvas.R(-8, -34, 3, 7, hair.base);
    canvas.R(7, -34, 2, 6, hair.base);
}

void ShortFront(const AvatarCanvas& canvas, const Shades& hair) {
    canvas.R(-5, -33, 4, 2, hair.base);
    canvas.R(2, -33, 4, 1, hair.base);
}

void SidePartFront(const AvatarCanvas& canvas, const Shades& hair) {
    // The integer division drops the fringe one step for every two locks: y runs -34, -34, -33,
    // -33, -32.
    for (int lock = 0; lock < 5; ++lock) canvas.R(-6 + 2 * lock, -34 + lock / 2, 4, 2, hair.base);
    canvas.R(5, -32, 3, 7, hair.dark);
    canvas.R(-6, -34, 3, 1, hair.light);
    // The parting.
    canvas.R(3, -36, 1, 3, AvatarOutline);
}

void BobFront(const AvatarCanvas& canvas, const Shades& hair) {
    // The side pieces end at -33 + 12 = -21, which is where the dark turned-in ends begin. Change
    // them together.
    canvas.R(-9, -33, 4, 12, hair.base);
    canvas.R(7, -33, 4, 12, hair.base);
    canvas.R(-8, -31, 1, 9, hair.light);
    canvas.R(8, -30, 1, 9, hair.light);
    // Turned-in ends and the fringe.
    canvas.R(-8, -21, 4, 2, hair.dark);
    canvas.R(6, -21, 4, 2, hair.dark);
    canvas.R(-5, -33, 11, 2, hair.base);
}

void LongFront(const AvatarCanvas& canvas, const Shades& hair, int sway) {
    // Locks and highlights share the sway, so they move as one; the fringe below leaves it out and
    // stays on the forehead.
    canvas.R(sway - 9, -32, 4, 18, hair.base);
    canvas.R(sway + 7, -32, 4, 18, hair.base);
    canvas.R(sway - 8, -29, 1, 14, hair.light);
    canvas.R(sway + 8, -28, 1, 13, hair.light);
    // The fringe, parted in the middle.
    canvas.R(-5, -34, 4, 3, hair.base);
    canvas.R(3, -34, 4, 3, hair.base);
}

void PonytailFront(const AvatarCanvas& canvas, const Shades& hair) {
    canvas.R(-6, -34, 12, 2, hair.base);
    canvas.R(-8, -30, 2, 6, hair.dark);
    canvas.R(6, -32, 3, 3, hair.base);
}

void BunFront(const AvatarCanvas& canvas, const Shades& hair) {
    canvas.R(-6, -33, 6, 2, hair.base);
    canvas.R(-8, -29, 2, 6, hair.base);
    canvas.R(-8, -24, 3, 2, hair.light);
    // The pin.
    canvas.R(7, -25, 3, 2, Gold);
}

void CurlyFront(const AvatarCanvas& canvas, const Shades& hair) {
    for (int curl = 0; curl < 4; ++curl) {
        const int x = -6 + 3 * curl;
        canvas.E(x + 1, -33 + curl % 2, 2, 2, hair.base);
        canvas.R(x, -34 + curl % 2, 1, 1, hair.light);
    }
    canvas.R(-10, -28, 2, 5, hair.light);
    canvas.R(9, -28, 2, 4, hair.light);
}

void AfroFront(const AvatarCanvas& canvas, const Shades& hair) {
    canvas.R(-11, -32, 4, 9, hair.base);
    canvas.R(8, -32, 4, 9, hair.base);
    canvas.R(-6, -34, 12, 2, hair.base);
    canvas.R(-10, -28, 2, 3, hair.light);
    canvas.R(9, -25, 2, 3, hair.light);
}

void BraidsFront(const AvatarCanvas& canvas, const Shades& hair) {
    canvas.R(-6, -34, 5, 2, hair.base);
    canvas.R(2, -34, 5, 2, hair.base);
    // Five segments of height 3 run down from -31 and end at -16, the height of the gold ties. Odd
    // segments shift one inward on both sides, left from -9 to -8 and right from 7 to 6, which
    // gives the woven edge.
    for (int plait = 0; plait < 5; ++plait) {
        const int inward = plait % 2;
        const Color32 strand = Alternate(plait, hair.base, hair.light);
        canvas.R(-9 + inward, -31 + 3 * plait, 4, 3, strand);
        canvas.R(7 - inward, -31 + 3 * plait, 4, 3, strand);
    }
    // Ties and loose ends.
    canvas.R(-9, -16, 4, 2, Gold);
    canvas.R(7, -16, 4, 2, Gold);
    canvas.R(-8, -14, 2, 2, hair.dark);
    canvas.R(8, -14, 2, 2, hair.dark);
}

}  // namespace

// Only the ponytail uses the sway here. The switch has no default and names each style, so a new
// HairStyle needs a case of its own or it paints nothing.
void PaintManagerHairBack(const AvatarCanvas& canvas, HairStyle style, Color32 color, int sway) {
    const Shades hair = HairShades(color);
    switch (style) {
        case HairStyle::Bob: return HangingHair(canvas, hair, 18);
        case HairStyle::Long:
        case HairStyle::Braids: return HangingHair(canvas, hair, 25);
        case HairStyle::Ponytail: return PonytailBack(canvas, hair, sway);
        case HairStyle::Bun: return BunBack(canvas, hair);
        case HairStyle::Curly: return CurlyBack(canvas, hair);
        case HairStyle::Afro: return AfroBack(canvas, hair);
        case HairStyle::Short:
        case HairStyle::SidePart:
        case HairStyle::Bald: return;
    }
}

void PaintManagerHairFront(const AvatarCanvas& canvas, HairStyle style, Color32 color, int sway) {
    const Shades hair = HairShades(color);
    // The crown comes first because the style's own fringe and locks go on top of it. Baldness has
    // to be excluded here as well as in the switch.
    if (style != HairStyle::Bald) CrownAndTemples(canvas, hair);
    switch (style) {
        case HairStyle::Short: return ShortFront(canvas, hair);
        case HairStyle::SidePart: return SidePartFront(canvas, hair);
        case HairStyle::Bob: return BobFront(canvas, hair);
        case HairStyle::Long: return LongFront(canvas, hair, sway);
        case HairStyle::Ponytail: return PonytailFront(canvas, hair);
        case HairStyle::Bun: return BunFront(canvas, hair);
        case HairStyle::Curly: return CurlyFront(canvas, hair);
        case HairStyle::Afro: return AfroFront(canvas, hair);
        case HairStyle::Braids: return BraidsFront(canvas, hair);
        case HairStyle::Bald: return;
    }
}

}  // namespace Quorvel::Presentation
