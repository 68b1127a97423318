#pragma once

// The tower itself, around its floors.
namespace Quorvel::Presentation::Tower {

class TowerCanvas;
struct TowerFrame;

/// The stone shell, hollow where the floors and the lift go.
void Building(TowerCanvas& canvas);
void Roof(TowerCanvas& canvas, const TowerFrame& frame);
/// The lift, whose car climbs as far as the highest open floor.
void Shaft(TowerCanvas& canvas, const TowerFrame& frame);
/// The lanterns, the entrance and the ivy on the outside.
void FrontDetails(TowerCanvas& canvas);

}  // namespace Quorvel::Presentation::Tower
