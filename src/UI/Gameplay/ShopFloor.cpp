#include "UI/Gameplay/ShopFloor.h"

namespace Quorvel::UI {

void ShopFloor::Bind(ScreenBinder& /*ui*/, UiRect& /*root*/) {}

void ShopFloor::BindTransition(ScreenBinder& /*ui*/, UiRect& /*root*/) {}

UiRect* ShopFloor::Picture() const {
    return nullptr;
}

void ShopFloor::Draw() {}

void ShopFloor::DrawIfDue() {}

void ShopFloor::RequestRedraw() {}

void ShopFloor::BeginTransition() {}

void ShopFloor::AdvanceTransition() {}

void ShopFloor::EndTransition() {}

bool ShopFloor::IsTransitioning() const {
    return false;
}

}  // namespace Quorvel::UI
