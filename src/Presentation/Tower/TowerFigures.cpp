/*
 * Draws wizards, a cat, cauldrons and potted herbs from small shapes placed around an anchor on
 * the ground. A wizard is built upwards in layers, from legs to coat, head and headgear, and the
 * later ones overlap the earlier, so their order matters. The helpers share no state; movement
 * comes from the frame's step counts and time, read anew on each call. The cauldron paints its
 * fire first so that the pot stands in front of it, then adds the bubbles.
 */
#include "Presentation/Tower/TowerFigures.h"

#include <array>

#include "Presentation/PixelMath.h"
#include "Presentation/Tower/TowerCanvas.h"
#include "Presentation/Tower/TowerFrame.h"
#include "Presentation/Tower/TowerPalette.h"

namespace Quorvel::Presentation::Tower {
namespace {

// The parts of a wizard above the legs are placed from `base`: the feet, raised by the bounce of the walk.

void Coat(TowerCanvas& canvas, int x, int base, Color32 coat) {
    canvas.Rect(x - 6, base - 14, 13, 11, Ink);
    canvas.Rect(x - 5, base - 13, 11, 9, coat);
    canvas.Rect(x - 3, base - 13, 4, 9, Lighten(coat, 16));
    // Hem, sleeves and buttons.
    canvas.Rect(x - 5, base - 5, 11, 2, Darken(coat, 12));
    // The right sleeve sits one row higher than the left; HandsAndHead places the hands to match,
    // each overlapping its cuff by a row.
    canvas.Rect(x - 7, base - 11, 2, 5, coat);
    canvas.Rect(x + 6, base - 12, 2, 5, coat);
    canvas.P(x, base - 9, GoldLight);
    canvas.P(x, base - 6, Gold);
}

void HandsAndHead(TowerCanvas& canvas, int x, int base, Color32 skin) {
    canvas.Rect(x - 7, base - 7, 2, 2, skin);
    canvas.Rect(x + 6, base - 8, 2, 2, skin);
    canvas.Rect(x - 5, base - 22, 11, 9, Ink);
    canvas.Rect(x - 4, base - 21, 9, 7, skin);
    // Hair.
    canvas.Rect(x - 4, base - 21, 2, 4, WoodDark);
    canvas.Rect(x - 3, base - 22, 8, 2, WoodDark);
    // Eyes, cheek and beard.
    canvas.P(x, base - 18, Ink);
    canvas.P(x + 4, base - 18, Ink);
    canvas.P(x + 3, base - 15, Pink);
    // The beard hangs over the coat's top two rows, so the coat has to be there already.
    canvas.Rect(x - 1, base - 14, 3, 2, Cream);
}

// The brim covers the hair on top of the head. Each tier of the cone starts two pixels further
// right than the one below, which makes the hat lean.
void PointedHat(TowerCanvas& canvas, int x, int base, Color32 coat) {
    // Brim.
    canvas.Rect(x - 8, base - 22, 17, 3, Ink);
    canvas.Rect(x - 7, base - 22, 15, 2, coat);
    // The cone, with a drooping tip.
    canvas.Rect(x - 4, base - 26, 10, 4, coat);
    canvas.Rect(x - 2, base - 30, 7, 4, coat);
    canvas.Rect(x, base - 33, 4, 4, coat);
    canvas.Rect(x + 2, base - 35, 4, 3, coat);
    canvas.P(x + 5, base - 33, coat);
    // Band and star.
    canvas.Rect(x - 4, base - 24, 10, 2, Gold);
    canvas.P(x + 2, base - 28, GoldLight);
}

void Cap(TowerCanvas& canvas, int x, int base, Color32 coat) {
    canvas.Rect(x - 5, base - 23, 10, 3, Darken(coat, 12));
    canvas.Rect(x - 4, base - 25, 8, 3, coat);
    canvas.Rect(x - 3, base - 26, 6, 2, coat);
    canvas.P(x + 5, base - 22, Gold);
}

void Fire(TowerCanvas& canvas, const TowerFrame& frame, int x, int ground) {
    // A bed with two crossed logs.
    canvas.Rect(x - 12, ground - 3, 25, 3, WoodDark);
    canvas.Line(x - 10, ground - 1, x + 8, ground - 6, Wood);
    canvas.Line(x + 10, ground - 1, x - 8, ground - 6, Wood);
    // Every flame runs through the same flicker, a few steps after its neighbour.
    constexpr std::array Flicker{0, 2, 4, 3, 1, 3, 2, 1};
    for (int flame = 0; flame < 4; ++flame) {
        // At step 0 the four flames read entries 0, 3, 6 and, wrapped round from 9, 1, so their
        // heights are 0, 3, 2 and 2. The unsigned cast keeps the index inside the table even for a
        // negative step count. Three rows are added to each height, so a 0 still leaves a low
        // flame.
        const int height = Flicker[static_cast<unsigned>(frame.Steps(8) + 3 * flame) % Flicker.size()];
        canvas.Rect(x + 4 * flame - 7, ground - height - 4, 3, height + 3, Alternate(flame, Gold, C(218, 119, 77)));
    }
}

void IronPot(TowerCanvas& canvas, int x, int ground, Color32 liquid) {
    constexpr Color32 Iron = C(52, 54, 65);
    canvas.Rect(x - 12, ground - 19, 25, 13, Ink);
    canvas.Rect(x - 10, ground - 18, 21, 14, Iron);
    canvas.Rect(x - 8, ground - 6, 17, 3, Iron);
    // Shine, rim and brew.
    canvas.Rect(x - 9, ground - 16, 3, 9, C(83, 87, 95));
    canvas.Rect(x - 13, ground - 19, 27, 3, C(115, 118, 122));
    canvas.Rect(x - 11, ground - 20, 23, 2, liquid);
    canvas.Rect(x - 8, ground - 20, 5, 1, Cream);
    // Handles and ladle.
    canvas.Rect(x - 15, ground - 17, 3, 6, Ink);
    canvas.Rect(x + 13, ground - 17, 3, 6, Ink);
    canvas.Line(x + 4, ground - 18, x + 10, ground - 34, WoodLight);
}

void Bubble(TowerCanvas& canvas, int x, int y, Color32 liquid, bool burst) {
    if (burst) return canvas.P(x, y, liquid);
    canvas.Rect(x, y, 3, 3, Darken(liquid, 15));
    canvas.P(x, y, Cream);
}

void Bloom(TowerCanvas& canvas, int x, int baseY, int variety) {
    // Any variety number is accepted: 7 % 3 gives the teal head, and remainders other than 0 and 1
    // become lavender.
    switch (variety % 3) {
        case 0:  // A rose.
            canvas.Rect(x - 1, baseY - 20, 4, 4, Pink);
            canvas.P(x, baseY - 19, GoldLight);
            canvas.P(x + 3, baseY - 18, Rose);
            break;
        case 1:  // A flat teal head.
            canvas.Rect(x - 2, baseY - 19, 5, 3, Teal);
            canvas.P(x + 1, baseY - 20, Mint);
            break;
        default:  // A spike of lavender.
            canvas.Rect(x, baseY - 21, 2, 5, Lavender);
            canvas.P(x - 1, baseY - 19, Pink);
    }
}

}  // namespace

void Wizard(TowerCanvas& canvas, const TowerFrame& frame, int x, int feet, const WizardLook& look) {
    const int bounce = look.moving && frame.Steps(5, x) % 2 == 0 ? 1 : 0;
    const int base = feet - bounce;
    // Shadow and legs; the boots show on every other step.
    canvas.Rect(x - 5, feet, 11, 2, Ink);
    // The legs start at the raised base but end at the ground: with feet = 100 and a bounce of 1
    // they run from row 93 to 99, seven rows instead of six. Without the added bounce the wizard
    // would lift off its shadow.
    canvas.Rect(x - 4, base - 6, 3, 6 + bounce, Ink);
    canvas.Rect(x + 2, base - 6, 3, 6 + bounce, Ink);
    if (look.moving && frame.Steps(6) % 2 == 0) {
        canvas.Rect(x - 5, feet - 1, 4, 2, WoodDark);
        canvas.Rect(x + 2, feet - 3, 4, 2, WoodDark);
    }
    Coat(canvas, x, base, look.coat);
    // Skin 0 is the lighter tone; every other value gives the darker one.
    HandsAndHead(canvas, x, base, look.skin == 0 ? C(240, 185, 142) : C(176, 114, 94));
    (look.hat ? PointedHat : Cap)(canvas, x, base, look.coat);
}

void Cat(TowerCanvas& canvas, int x, int y) {
    constexpr Color32 Fur = C(98, 81, 114);
    canvas.Rect(x - 6, y - 8, 13, 7, Ink);
    canvas.Rect(x - 5, y - 7, 11, 6, Fur);
    // Head, ears and eyes.
    canvas.Rect(x + 2, y - 12, 8, 7, Fur);
    canvas.Rect(x + 2, y - 14, 2, 3, Fur);
    canvas.Rect(x + 8, y - 14, 2, 3, Fur);
    canvas.P(x + 4, y - 10, GoldLight);
    canvas.P(x + 8, y - 10, GoldLight);
    // Tail and paws.
    canvas.Rect(x - 8, y - 7, 3, 3, Fur);
    canvas.Rect(x - 9, y - 11, 2, 5, Fur);
    canvas.Rect(x - 4, y - 1, 3, 2, Ink);
    canvas.Rect(x + 4, y - 1, 3, 2, Ink);
}

void Cauldron(TowerCanvas& canvas, const TowerFrame& frame, int x, int ground, Color32 liquid, bool running) {
    Fire(canvas, frame, x, ground);
    IronPot(canvas, x, ground, liquid);
    for (int bubble = 0; bubble < (running ? 5 : 2); ++bubble) {
        // The rise cycles through 0 to 21, and its last three values show a burst bubble.
        // Multiplying by 9 and wrapping at 17 scatters the columns: five bubbles land at x - 7, x
        // + 2, x - 6, x + 3 and x - 5.
        const int rise = frame.Steps(running ? 12 : 5, 7 * bubble) % 22;
        Bubble(canvas, x - 7 + 9 * bubble % 17, ground - rise - 22, liquid, rise > 18);
    }
}

void Herb(TowerCanvas& canvas, const TowerFrame& frame, int x, int baseY, int variety, bool growing) {
    // Pot, rim and shine.
    canvas.Rect(x - 5, baseY - 6, 11, 6, C(137, 78, 74));
    canvas.Rect(x - 6, baseY - 7, 13, 2, C(187, 112, 86));
    canvas.Rect(x - 3, baseY - 5, 2, 4, C(173, 97, 80));
    // Stem and leaves.
    const int stem = x + (growing ? SinOffset(1.5, 2 * frame.time + static_cast<float>(x)) : 0);
    // Leaves and bloom are placed from the stem rather than from x, so the whole plant sways
    // together over a still pot. Adding x to the angle keeps pots at different places from swaying
    // in step.
    canvas.Rect(stem, baseY - 18, 1, 12, Green);
    canvas.Rect(stem - 4, baseY - 16, 4, 3, Leaf);
    canvas.Rect(stem + 1, baseY - 13, 5, 3, Green);
    canvas.Rect(stem - 3, baseY - 11, 4, 3, Green);
    canvas.P(stem + 5, baseY - 14, Mint);
    Bloom(canvas, stem, baseY, variety);
}

}  // namespace Quorvel::Presentation::Tower
