#pragma once

#include <vector>

#include "Base/Texture.h"
#include "Presentation/PixelWorkshop.h"

// Pictures are proved by counting the pixels that differ between two that were drawn with one input changed.

namespace Quorvel::QA {

class RuntimeSmoke;

/// A picture as it stood at one moment, bottom row first.
using Pixels = std::vector<Color32>;

Pixels ReadPixels(const Texture& picture);

/// Throws for pictures of different sizes, as the two below do.
int ChangedPixels(const Pixels& before, const Pixels& after);
/// For renders of a room. `region` is counted from the canvas's top-left.
int V017ChangedInside(const Pixels& before, const Pixels& after, const Rect& region);
bool ChangesStayInside(const Pixels& before, const Pixels& after, const Rect& region);

/// A renderer apart from the floor's, with the game's atlas.
Presentation::PixelWorkshop NewRenderer(RuntimeSmoke& run);
/// An idle shop at a fixed moment, with every product unlocked and no station selected.
Presentation::RenderInputs StillRoom(int room);
Pixels Render(Presentation::PixelWorkshop& renderer, const Presentation::RenderInputs& inputs);
/// A still view room whose workshops are all at level 25, with that specialization and choice of recipe.
Pixels RenderStyle(Presentation::PixelWorkshop& renderer, int room, int mode = 0, bool rare = false, int theme = 0);

}  // namespace Quorvel::QA
