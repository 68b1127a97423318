#pragma once

#include "Base/Color.h"

// Whatever lives, grows or bubbles in the tower. Each is centred on x and stands on the row given.
namespace Quorvel::Presentation::Tower {

class TowerCanvas;
struct TowerFrame;

struct WizardLook {
    Color32 coat;
    int skin = 0;      ///< 0 is light, anything else dark.
    bool hat = false;  ///< A pointed hat instead of a cap.
    bool moving = false;
};

void Wizard(TowerCanvas& canvas, const TowerFrame& frame, int x, int feet, const WizardLook& look);
void Cat(TowerCanvas& canvas, int x, int y);
/// Bubbles briskly while `running`, and lazily otherwise.
void Cauldron(TowerCanvas& canvas, const TowerFrame& frame, int x, int ground, Color32 liquid, bool running);
/// A potted herb with one of three blooms, which sways while `growing`.
void Herb(TowerCanvas& canvas, const TowerFrame& frame, int x, int baseY, int variety, bool growing);

}  // namespace Quorvel::Presentation::Tower
