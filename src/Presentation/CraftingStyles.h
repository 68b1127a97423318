#pragma once

namespace Quorvel::Presentation {

class Canvas;
struct Frame;

/// The props of a crafting room's specialization and, while its rare recipe is selected, the rare showpiece.
void DrawCraftingStyle(Canvas& canvas, const Frame& frame, int room);

}  // namespace Quorvel::Presentation
