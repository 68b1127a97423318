#pragma once

#include "Base/Color.h"

namespace Quorvel::Presentation {

class Canvas;

/// A small crop standing on (x, y) and leaning right by `sway`: kinds 0 to 4 are a sprout, mushrooms,
/// a blue bloom, golden crystals and a violet orb; any other is a small tree.
void Plant(Canvas& canvas, int x, int y, int kind, int sway);
void PotPlant(Canvas& canvas, int x, int bottom);
/// Withered unless `green`.
void TreeInPot(Canvas& canvas, int x, int bottom, bool green);

}  // namespace Quorvel::Presentation
