/*
 * Draws a manager's spell in two passes, one before and one after the caster is painted, so that
 * the effect seems to surround the figure. Nothing is kept between the passes: the phase in
 * `Spell` alone decides where each of the four charms is and which pass draws it. Both calls for
 * one picture therefore need the same phase, or a charm may show twice or not at all.
 */
#include "Presentation/ManagerSpells.h"

#include <cmath>

#include "Presentation/Canvas.h"
#include "Presentation/Palette.h"
#include "Presentation/PixelMath.h"

namespace Quorvel::Presentation {
namespace {

void LeafCharm(Canvas& canvas, int x, int y) {
    canvas.LeafShape(x - 3, y - 2, 7, 4, Mint);
    canvas.Line(x - 3, y + 2, x + 3, y - 2, Green);
}

void BubbleCharm(Canvas& canvas, int x, int y) {
    canvas.Circle(x, y, 3, Lilac);
    canvas.Circle(x, y, 2, Pink);
    canvas.P(x - 1, y - 1, Cream);
}

void CoinCharm(Canvas& canvas, int x, int y, Color32 metal) {
    canvas.Circle(x, y, 4, metal);
    canvas.Rect(x, y - 2, 1, 5, Cream);
    canvas.P(x - 1, y - 2, White);
}

void HourglassCharm(Canvas& canvas, int x, int y, Color32 glass) {
    canvas.Rect(x - 3, y - 4, 7, 1, LightGold);
    canvas.Rect(x - 3, y + 4, 7, 1, LightGold);
    canvas.Line(x - 2, y - 3, x + 2, y + 3, glass);
    canvas.Line(x + 2, y - 3, x - 2, y + 3, glass);
}

void CrateCharm(Canvas& canvas, int x, int y) {
    canvas.Rect(x - 3, y - 3, 7, 7, Teal);
    canvas.Rect(x - 2, y - 2, 5, 5, Mint);
    canvas.Rect(x, y - 3, 1, 7, Cream);
}

void SunGemCharm(Canvas& canvas, int x, int y) {
    canvas.Diamond(x, y, 4, Rose);
    canvas.Diamond(x, y - 1, 3, Gold);
    canvas.P(x, y - 2, Cream);
}

void RuneCrystalCharm(Canvas& canvas, int x, int y) {
    canvas.Crystal(x, y, 4, Lilac);
    canvas.P(x, y, Blue);
}

void SparkleCharm(Canvas& canvas, int x, int y) {
    canvas.Spark(x, y, LightGold);
    canvas.P(x - 2, y - 2, Gold);
    canvas.P(x + 2, y + 2, Gold);
}

void DoubleDiamondCharm(Canvas& canvas, int x, int y) {
    canvas.Diamond(x, y, 4, Lilac);
    canvas.Diamond(x, y, 2, Mint);
    canvas.P(x, y, White);
}

// Just the coin and the hourglass take the spell's colour; the others have fixed palette colours.
// There is no default case, so a value outside the enum draws nothing.
void DrawSpellCharm(Canvas& canvas, const Spell& spell, int x, int y) {
    switch (spell.charm) {
        case SpellCharm::Leaf: return LeafCharm(canvas, x, y);
        case SpellCharm::Bubble: return BubbleCharm(canvas, x, y);
        case SpellCharm::Coin: return CoinCharm(canvas, x, y, spell.color);
        case SpellCharm::Hourglass: return HourglassCharm(canvas, x, y, spell.color);
        case SpellCharm::Crate: return CrateCharm(canvas, x, y);
        case SpellCharm::SunGem: return SunGemCharm(canvas, x, y);
        case SpellCharm::RuneCrystal: return RuneCrystalCharm(canvas, x, y);
        case SpellCharm::Sparkle: return SparkleCharm(canvas, x, y);
        case SpellCharm::DoubleDiamond: return DoubleDiamondCharm(canvas, x, y);
    }
}

/// Those of the four charms that are on the near, or else the far, half of their orbit.
void DrawManagerOrbit(Canvas& canvas, const Spell& spell, bool foreground) {
    for (int charm = 0; charm < 4; ++charm) {
        const double angle = spell.phase + charm * Tau / 4;
        // Rows count downwards, so a positive sine is the lower, nearer half. At phase 0, charm 1
        // lands at (x, feet - 10) in front and charm 3 at (x, feet - 36) behind. With a NaN phase
        // the test is false for all four, which puts them behind the caster at the orbit's centre.
        if ((std::sin(angle) > 0) != foreground) continue;
        DrawSpellCharm(canvas, spell, spell.x + CosOffset(21, angle), spell.feet - 23 + SinOffset(13, angle));
    }
}

/// A line between two points on the rim of an ellipse.
void Chord(Canvas& canvas, int x, int y, int rx, int ry, double from, double to, Color32 color) {
    canvas.Line(x + CosOffset(rx, from), y + SinOffset(ry, from), x + CosOffset(rx, to), y + SinOffset(ry, to), color);
}

/// The ring stands still while six rune marks creep around inside it.
void DrawManagerRuneCircle(Canvas& canvas, int x, int y, Color32 accent, double phase) {
    constexpr int Chords = 24;
    for (int i = 0; i < Chords; ++i) {
        const double angle = Tau * i / Chords;
        Chord(canvas, x, y, 25, 5, angle, Tau * (i + 1) / Chords, accent);
        // Chords 0, 4, 8, 12, 16 and 20 each bring a rune mark, so the marks sit 60 degrees apart.
        if (i % 4 != 0) continue;
        const double rune = 0.45 * phase + angle;
        canvas.Rect(x - 1 + CosOffset(21, rune), y - 1 + SinOffset(4, rune), 3, 3, Cream);
    }
}

// Each stroke joins a point to the one two places on, 144 degrees away: 0-2, 1-3, 2-4, 3-0 and 4-1
// close into a five-pointed star.
void DrawTurningStar(Canvas& canvas, const Spell& spell) {
    for (int point = 0; point < 5; ++point) {
        const double angle = 0.35 * spell.phase + Tau * point / 5;
        Chord(canvas, spell.x, spell.feet - 22, 21, 12, angle, angle + 2 * Tau / 5, Darken(spell.color, 28));
    }
}

}  // namespace

void DrawSpellBehind(Canvas& canvas, const Spell& spell) {
    DrawManagerRuneCircle(canvas, spell.x, spell.feet - 5, spell.color, spell.phase);
    DrawManagerOrbit(canvas, spell, false);
    DrawTurningStar(canvas, spell);
}

void DrawSpellInFront(Canvas& canvas, const Spell& spell) {
    // The tip drifts up to 3 pixels either way around (x + 18, feet - 33), at a different rate on
    // each axis.
    const int tipX = spell.x + 18 + SinOffset(3, 2 * spell.phase);
    const int tipY = spell.feet - 33 - SinOffset(3, 1.5 * spell.phase);
    // The shaft comes first so that the crystal covers its end, and the near charms follow so that
    // they pass over the staff.
    DrawStaffShaft(canvas, spell.x, spell.feet, tipX, tipY, Gold);
    canvas.Crystal(tipX, tipY, 5, spell.color);
    canvas.Spark(tipX - 1, tipY - 1, Cream);
    DrawManagerOrbit(canvas, spell, true);
    canvas.Diamond(spell.x - 4, spell.feet - 38, 4, Darken(spell.color, 20));
    canvas.Diamond(spell.x - 4, spell.feet - 38, 2, Cream);
}

// The foot stays put while the tip moves, so the staff pivots on the floor. The highlight is the
// same line one pixel to the right.
void DrawStaffShaft(Canvas& canvas, int x, int feet, int tipX, int tipY, Color32 highlight) {
    canvas.Line(x + 17, feet - 4, tipX, tipY, WoodDark);
    canvas.Line(x + 18, feet - 4, tipX + 1, tipY, highlight);
}

}  // namespace Quorvel::Presentation
