#pragma once

#include "Base/Color.h"

namespace Quorvel::Presentation {

class Canvas;
struct Frame;

/// The walls and floor of view room `kind`, or of a plain room for any other. Covers the whole canvas.
void RoomBase(Canvas& canvas, int kind);

/// Fifteen rows of chequered tiles from wall to wall, starting at row `top`.
void FloorTiles(Canvas& canvas, int top, Color32 dark, Color32 light, Color32 shade);

/// The front ledge, doorway and lanterns, which stand in front of everything else in the room.
void RoomFront(Canvas& canvas, int kind);

/// Frames `station` if it is the selected one.
void RoomSelection(Canvas& canvas, const Frame& frame, int station);

/// The rail across a room at row `y`, with arrows from `firstArrow` on that show which way the goods flow.
void Conveyor(Canvas& canvas, int y, Color32 rail, int firstArrow, int arrowY, Color32 arrow);

}  // namespace Quorvel::Presentation
