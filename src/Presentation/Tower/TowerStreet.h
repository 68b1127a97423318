#pragma once

// The night around the tower.
namespace Quorvel::Presentation::Tower {

class TowerCanvas;
struct TowerFrame;

/// Covers the whole canvas with the night sky, its stars, moon and clouds.
void Sky(TowerCanvas& canvas, const TowerFrame& frame);
/// The dark houses on either side.
void Skyline(TowerCanvas& canvas);
/// The cobbles and the tower's plinth.
void StreetBack(TowerCanvas& canvas);
/// Everything and everyone in the street.
void StreetFront(TowerCanvas& canvas, const TowerFrame& frame);

}  // namespace Quorvel::Presentation::Tower
