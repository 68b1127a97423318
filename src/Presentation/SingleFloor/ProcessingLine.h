#pragma once

namespace Quorvel::Presentation {

class Canvas;
struct Frame;

/// The vats, belt and bottler in the middle of the single-floor layout. They run while the frame is `processing`.
void ProcessingLine(Canvas& canvas, const Frame& frame);

}  // namespace Quorvel::Presentation
