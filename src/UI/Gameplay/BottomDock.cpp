#include "UI/Gameplay/BottomDock.h"

namespace Quorvel::UI {

void BottomDock::Initialize() {}

void BottomDock::Refresh(const Core::Economy& /*game*/) {}

void BottomDock::ToggleRoomPicker() {}

void BottomDock::CloseRoomPicker() {}

bool BottomDock::IsRoomPickerOpen() const {
    return false;
}

UiRect* BottomDock::RoomDrawer() const {
    return nullptr;
}

Button* BottomDock::CloseRoomsButton() const {
    return nullptr;
}

}  // namespace Quorvel::UI
