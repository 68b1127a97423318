#pragma once

namespace Quorvel::Presentation {

class Canvas;
struct Frame;

// The architecture that tells one location from another. The home market, location 0, has none.

/// Two pillars, a header sign and the room's emblem.
void DrawRegionalArchitecture(Canvas& canvas, const Frame& frame);

/// A strip along the front edge, which keeps its own colours under every theme, and two props.
void DrawLocationCues(Canvas& canvas, const Frame& frame);

}  // namespace Quorvel::Presentation
