/*
 * Paints the whole tower back to front, sky first and street last, into one texture that is made
 * once and drawn over by each `Render`.
 */
#include "Presentation/PixelTower.h"

#include <algorithm>

#include "Presentation/Tower/TowerBuilding.h"
#include "Presentation/Tower/TowerFloors.h"
#include "Presentation/Tower/TowerFrame.h"
#include "Presentation/Tower/TowerStreet.h"

namespace Quorvel::Presentation {

PixelTower::PixelTower()
    : texture_(
          std::make_shared<Quorvel::Texture>(Width, Height, TextureFilter::Point, "Quorvel original pixel tower")) {
    Render(0, 1, 0);
}

void PixelTower::Render(float time, int unlockedLines, int selectedLine, std::span<const bool> working) {
    if (!texture_) return;
    Tower::TowerCanvas canvas(texture_->EditPixels());
    // The two numbers are clamped independently: an `unlockedLines` of 0 still opens one line, and
    // the selected line may be one that is not unlocked yet.
    const Tower::TowerFrame frame{.time = time,
                                  .unlocked = std::clamp(unlockedLines, 1, Tower::LineCount),
                                  .selected = std::clamp(selectedLine, 0, Tower::LineCount - 1),
                                  .active = working};
    Tower::Sky(canvas, frame);
    Tower::Skyline(canvas);
    Tower::StreetBack(canvas);
    Tower::Building(canvas);
    Tower::Roof(canvas, frame);
    Tower::Floors(canvas, frame);
    Tower::Shaft(canvas, frame);
    Tower::FrontDetails(canvas);
    Tower::StreetFront(canvas, frame);
}

}  // namespace Quorvel::Presentation
