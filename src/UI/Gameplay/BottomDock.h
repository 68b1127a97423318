#pragma once

#include "Engine/Ui/Button.h"
#include "UI/Layout/ShopV017Controls.h"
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
    void RefreshCollectAll(const Core::Economy& game, bool shown) const;
    void RefreshTabs() const;
    void RefreshRoomEntries(const Core::Economy& game) const;

    HudHost& hud_;
    Handle<ShopV017Controls> controls_;
};

}  // namespace Quorvel::UI
