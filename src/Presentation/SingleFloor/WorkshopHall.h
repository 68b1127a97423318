#pragma once

// The hall that houses the single-floor layout.
namespace Quorvel::Presentation {

class Canvas;
struct Frame;

/// Covers the whole canvas with the tiled floor and the windowed back wall.
void FloorAndWalls(Canvas& canvas);
/// The arrows on the floor, and the feed pipe with a riser for every open plot.
void DrawRoutes(Canvas& canvas, const Frame& frame);
/// The low wall in front of everything, with the entrance.
void FrontWall(Canvas& canvas);

}  // namespace Quorvel::Presentation
