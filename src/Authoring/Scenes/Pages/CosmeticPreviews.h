#pragma once

#include "Authoring/Look/Element.h"

// What the boutique and the decorate page show of a look: the room painters' own pictures of it.

namespace Quorvel::Authoring {

/// Frames the picture of what a cosmetic bundle gives in its coloured tile, and wears the tile's emblem as a badge.
void BundleShowcase(Element tile, int bundle);
/// Fills a theme's swatch with a corner of a room in that theme, framed in the swatch's colour.
void ThemeSwatch(Element swatch, int theme);
/// Stands the decoration at the left of its choice, and the choice's label beside it.
void DecorChoice(Element button, int decor);

}  // namespace Quorvel::Authoring
