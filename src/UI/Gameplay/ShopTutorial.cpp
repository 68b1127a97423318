#include "UI/Gameplay/ShopTutorial.h"

namespace Quorvel::UI {

void ShopTutorial::Initialize(ShopApp* /*owner*/, HudHost& /*hud*/) {}

void ShopTutorial::CreateAuthoringLayout(HudHost& /*hud*/) {}

void ShopTutorial::Refresh() {}

UiRect* ShopTutorial::ActiveGuide() const {
    return nullptr;
}

}  // namespace Quorvel::UI
