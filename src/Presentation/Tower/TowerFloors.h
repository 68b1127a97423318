#pragma once

namespace Quorvel::Presentation::Tower {

class TowerCanvas;
struct TowerFrame;

/// The five floors. That of a locked line is under construction, and that of the selected line is framed.
void Floors(TowerCanvas& canvas, const TowerFrame& frame);

}  // namespace Quorvel::Presentation::Tower
