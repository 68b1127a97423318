#pragma once

#include <array>

#include "UI/Gameplay/VuruvovTitles.h"
#include "UI/Kit/ScreenBinder.h"
#include "UI/Layout/ShopRoomNavigation.h"
#include "UI/Shared/ShopRooms.h"

namespace Quorvel::UI {

/// The ways from room to room: the two arrows or, on a screen without them, a tab for each room.
class RoomNavigator {
public:
    RoomNavigator(HudHost& hud, const VuruvovTitles& titles) : hud_(hud), titles_(titles) {}

    void Bind(ScreenBinder& ui, UiRect& root);
    void Initialize();
    void Refresh(const Core::Economy& game);

    /// Moves to the nearest available room before (negative) or after (positive) the active one.
    void Navigate(int direction);
    /// Null for an unknown room.
    UiRect* Tab(int room) const;
    /// The tab or arrow that leads towards a room; null when there is none.
    UiRect* TargetFor(int room) const;

private:
    void RefreshTab(const Core::Economy& game, int room) const;
    /// `destination` is a place in `RoomNavigationOrder`, which names the room in the arrow's hint.
    void SetRoomArrow(Button* arrow, bool visible, int destination, std::string_view title) const;
    /// The place of the nearest available room in that direction: -1 when none lies before, `ViewRoomCount` when
    /// none lies after.
    int AdjacentRoomIndex(int direction) const;

    HudHost& hud_;
    const VuruvovTitles& titles_;
    std::array<LabelledButton, ViewRoomCount> tabs_;  // By view room.
    Handle<ShopRoomNavigation> arrows_;
};

}  // namespace Quorvel::UI
