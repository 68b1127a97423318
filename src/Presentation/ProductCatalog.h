#pragma once

namespace Quorvel::Presentation {

class Canvas;
struct Frame;

/// Draws a room's four producers as a row of stalls over its back wall. The Potion Lab draws its own
/// and the Shopfront has none, so those two are left alone.
void DrawProductCatalog(Canvas& canvas, const Frame& frame);

}  // namespace Quorvel::Presentation
