#include "UI/Gameplay/FloorControls.h"

namespace Quorvel::UI {

void FloorControls::Bind(ScreenBinder& /*ui*/, UiRect& /*root*/) {}

void FloorControls::Initialize() {}

void FloorControls::Refresh(const Core::Economy& /*game*/) {}

UiRect* FloorControls::StationButton(int /*station*/) const {
    return nullptr;
}

UiRect* FloorControls::TapTarget(int /*station*/) const {
    return nullptr;
}

}  // namespace Quorvel::UI
