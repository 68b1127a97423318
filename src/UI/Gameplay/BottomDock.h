#pragma once

#include "Engine/Ui/Button.h"
#include "UI/Shared/HudHost.h"

namespace Quorvel::UI {

/// The four tabs under the floor, the room drawer, and the button that collects every order.
class BottomDock {
public:
    explicit BottomDock(HudHost& hud) : hud_(hud) {}

    /// Throws when the screen lacks its `ShopV017Controls`.
    void Initialize();
    void Refresh(const Core::Economy& game);

    void ToggleRoomPicker();
    void CloseRoomPicker();
    bool IsRoomPickerOpen() const;
    UiRect* RoomDrawer() const;
    Button* CloseRoomsButton() const;

private:
    HudHost& hud_;
};

}  // namespace Quorvel::UI
