#include "UI/Gameplay/RoomNavigator.h"

namespace Quorvel::UI {

void RoomNavigator::Bind(ScreenBinder& /*ui*/, UiRect& /*root*/) {}

void RoomNavigator::Initialize() {}

void RoomNavigator::Refresh(const Core::Economy& /*game*/) {}

void RoomNavigator::Navigate(int /*direction*/) {}

UiRect* RoomNavigator::Tab(int /*room*/) const {
    return nullptr;
}

UiRect* RoomNavigator::TargetFor(int /*room*/) const {
    return nullptr;
}

}  // namespace Quorvel::UI
