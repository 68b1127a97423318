/*
 * Moves the player between rooms by two arrows, or by tabs where the screen has no
 * `ShopRoomNavigation`. `Initialize` looks that component up, and `arrows_` then decides which way
 * `Refresh` and `TargetFor` work. Two kinds of index run through the code: a room number, which
 * indexes `tabs_`, and a place in `RoomNavigationOrder`, which says what lies before or after.
 */
#include "UI/Gameplay/RoomNavigator.h"

#include <fmt/format.h>

#include "Core/Economy.h"
#include "UI/Gameplay/FloorRules.h"
#include "UI/Kit/ShopTooltip.h"

namespace Quorvel::UI {

void RoomNavigator::Bind(ScreenBinder& ui, UiRect& root) {
    // Hidden on every frame in both gameplay layouts, which have the arrows; written only on a screen without them.
    for (int place = 0; place < ViewRoomCount; ++place) {
        // Buttons are made in navigation order but stored by room number, so later lookups need no
        // conversion.
        const int room = RoomNavigationOrder[place];
        tabs_[room] =
            ui.Button(root, fmt::format("Room{}Button", room), RoomTabs[room], [this, room] { hud_.SelectRoom(room); });
    }
}

void RoomNavigator::Initialize() {
    arrows_ = hud_.Object().Get<ShopRoomNavigation>();
    if (!arrows_) return;
    if (arrows_->previousButton) arrows_->previousButton->SetListener([this] { Navigate(-1); });
    if (arrows_->nextButton) arrows_->nextButton->SetListener([this] { Navigate(1); });
}

void RoomNavigator::Refresh(const Core::Economy& game) {
    if (!arrows_) {
        for (int room = 0; room < ViewRoomCount; ++room) RefreshTab(game, room);
        return;
    }
    // The tabs are bound even on a screen with arrows, so they have to be switched off here.
    for (const LabelledButton& tab : tabs_) tab.SetActive(false);
    const bool blocked = !CanNavigateRooms(hud_) || hud_.IsRoomTransitioning();
    // Both places may lie outside the order, -1 or `ViewRoomCount`, and the range tests below then
    // hide that arrow.
    const int previous = AdjacentRoomIndex(-1);
    const int next = AdjacentRoomIndex(1);
    SetRoomArrow(arrows_->previousButton, !blocked && previous >= 0, previous, "Previous room");
    SetRoomArrow(arrows_->nextButton, !blocked && next < ViewRoomCount, next, "Next room");
}

void RoomNavigator::RefreshTab(const Core::Economy& game, int room) const {
    const ShopUiPalette& palette = hud_.Palette();
    // The shopfront has no recipe, and the first room's is never locked.
    const int recipe = Runtime::ShopStations::ProducerRecipe(RoomFirstStation[room]);
    const bool locked = recipe > 0 && !game.State().recipes[recipe].unlocked;
    const bool ready = locked && game.CanUnlockRecipe(recipe);

    std::string title(RoomTabs[room]);
    if (locked) title += fmt::format("{}{}", titles_.vuruvovLayout ? "\n" : " · ", ready ? "READY" : "LOCKED");
    tabs_[room].SetText(title);
    if (room == hud_.ActiveRoom()) {
        tabs_[room].Paint(palette.mint, palette.ink);
    } else {
        // Gold marks a recipe that can be unlocked now. The active room keeps its mint even then,
        // and only its title says `READY`.
        tabs_[room].Paint(palette.panel, ready ? palette.gold : palette.paper);
    }
}

void RoomNavigator::SetRoomArrow(Button* arrow, bool visible, int destination, std::string_view title) const {
    if (!arrow) return;
    arrow->Object().SetActive(visible);
    arrow->SetInteractable(visible && !hud_.IsRoomTransitioning());
    const int room = GetRoomAtNavigationIndex(destination);
    auto* hint = arrow->Object().Get<ShopIconHint>();
    // A negative room leaves the previous hint text in place.
    if (hint && room >= 0) hint->title = fmt::format("{}: {}", title, RoomNames[room]);
}

int RoomNavigator::AdjacentRoomIndex(int direction) const {
    const int step = direction < 0 ? -1 : 1;
    int place = RoomNavigationIndex(hud_.ActiveRoom()) + step;
    // Skips unavailable rooms. From place 2 going back, it tries 1, then 0, and stops at -1 if
    // neither is open. The range tests come first, so the order is never read out of bounds.
    while (place >= 0 && place < ViewRoomCount && !IsVisualRoomAvailable(hud_.Game(), RoomNavigationOrder[place])) {
        place += step;
    }
    return place;
}

void RoomNavigator::Navigate(int direction) {
    // Zero must stop here, because `AdjacentRoomIndex` would take it as a step forward.
    if (direction == 0 || !CanNavigateRooms(hud_) || hud_.IsRoomTransitioning()) return;
    if (const int room = GetRoomAtNavigationIndex(AdjacentRoomIndex(direction)); room >= 0) hud_.SelectRoom(room);
}

UiRect* RoomNavigator::Tab(int room) const {
    return RoomNavigationIndex(room) >= 0 ? &tabs_[room].Object() : nullptr;
}

UiRect* RoomNavigator::TargetFor(int room) const {
    if (!arrows_) return Tab(room);
    const int place = RoomNavigationIndex(room);
    if (place < 0 || room == hud_.ActiveRoom() || !IsVisualRoomAvailable(hud_.Game(), room)) return nullptr;
    // The arrow gives only the direction: from place 0 to a room at place 2 it is the next arrow,
    // which may need more than one press.
    const Button* arrow =
        place < RoomNavigationIndex(hud_.ActiveRoom()) ? arrows_->previousButton : arrows_->nextButton;
    return arrow ? &arrow->Object() : nullptr;
}

}  // namespace Quorvel::UI
