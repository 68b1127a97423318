#pragma once

#include "Base/Color.h"

// What whirls around a resident manager while its boost runs.
namespace Quorvel::Presentation {

class Canvas;

/// The kind of trinket that orbits a manager.
enum class SpellCharm { Leaf, Bubble, Coin, Hourglass, Crate, SunGem, RuneCrystal, Sparkle, DoubleDiamond };

/// One moment of a spell cast by a figure that stands on (x, feet).
struct Spell {
    int x;
    int feet;
    Color32 color;
    SpellCharm charm;
    double phase;  ///< How far the charms have turned, in radians; everything else moves in step with it.
};

/// The rune ring, the far charms and the turning star; drawn before the caster.
void DrawSpellBehind(Canvas& canvas, const Spell& spell);

/// The raised staff, the near charms and the gem overhead; drawn after the caster.
void DrawSpellInFront(Canvas& canvas, const Spell& spell);

/// A manager's staff, from the floor beside the figure up to its tip.
void DrawStaffShaft(Canvas& canvas, int x, int feet, int tipX, int tipY, Color32 highlight);

}  // namespace Quorvel::Presentation
