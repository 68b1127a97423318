#pragma once

namespace Quorvel::Presentation {

class Canvas;

/// The wall trim, side pieces and doormat of the canvas's theme. The classic theme has none.
void DrawThemeFurnishings(Canvas& canvas);

}  // namespace Quorvel::Presentation
