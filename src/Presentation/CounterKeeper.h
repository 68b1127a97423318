#pragma once

// What the player's own choices and progress add to the sales counter.
namespace Quorvel::Presentation {

class Canvas;
struct Frame;

/// The player's shop manager, standing where the default clerk would. Follows the draw offset.
void DrawCustomizedCounterManager(Canvas& canvas, const Frame& frame);

/// The shop manager's arm, which lies over the counter top and hands out change during a sale.
void DrawCustomizedCounterHands(Canvas& canvas, const Frame& frame);

/// A plaque with a lit diamond for every hundred counter levels; nothing before the first.
void DrawCounterPerkMarks(Canvas& canvas, const Frame& frame);

}  // namespace Quorvel::Presentation
