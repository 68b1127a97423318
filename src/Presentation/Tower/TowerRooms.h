#pragma once

// What stands on each open floor, between the ceiling at `top` and the boards at `ground`.
namespace Quorvel::Presentation::Tower {

class TowerCanvas;
struct TowerFrame;

void StaffRoom(TowerCanvas& canvas, const TowerFrame& frame, int top, int ground);
void ScrollRoom(TowerCanvas& canvas, const TowerFrame& frame, int top, int ground);
void PotionRoom(TowerCanvas& canvas, const TowerFrame& frame, int top, int ground);
void GardenRoom(TowerCanvas& canvas, const TowerFrame& frame, int top, int ground);
void ShopRoom(TowerCanvas& canvas, const TowerFrame& frame, int top, int ground);

}  // namespace Quorvel::Presentation::Tower
