#pragma once

namespace Quorvel::Presentation {

class Canvas;
struct Frame;

/// How much equipment, 0 to 4, a crafting room of this level shows.
int CraftingVisualTier(int level);

/// The same for a crafting room of the frame.
int VisualTier(const Frame& frame, int room);

/// The equipment that a crafting room's level has earned, then its specialization and its rare product.
void DrawCraftingUpgrades(Canvas& canvas, const Frame& frame, int room);

}  // namespace Quorvel::Presentation
