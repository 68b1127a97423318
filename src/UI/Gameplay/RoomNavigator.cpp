#include "UI/Gameplay/RoomNavigator.h"

#include <fmt/format.h>

#include "Core/Economy.h"
#include "UI/Gameplay/FloorRules.h"
#include "UI/Shared/ShopTooltip.h"

namespace Quorvel::UI {

void RoomNavigator::Bind(ScreenBinder& ui, UiRect& root) {
    for (int place = 0; place < ViewRoomCount; ++place) {
        const int room = RoomNavigationOrder[place];
        tabs_[room] = ui.Button(
            root, fmt::format("Room{}Button", room), RoomTabs[room], {80.0f + 242 * place, 948, 230, 44},
            hud_.Palette().panel, [this, room] { hud_.SelectRoom(room); }, 14);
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
    for (const LabelledButton& tab : tabs_) tab.SetActive(false);
    RefreshArrow(arrows_->previousButton, -1, "Previous room");
    RefreshArrow(arrows_->nextButton, 1, "Next room");
}

void RoomNavigator::RefreshTab(const Core::Economy& game, int room) const {
    const ShopUiPalette& palette = hud_.Palette();
    // The shopfront has no recipe, and the first room's is never locked.
    const int recipe = ShopStations::ProducerRecipe(RoomFirstStation[room]);
    const bool locked = recipe > 0 && !game.State().recipes[recipe].unlocked;
    const bool ready = locked && game.CanUnlockRecipe(recipe);

    std::string title(RoomTabs[room]);
    if (locked) title += fmt::format("{}{}", titles_.vuruvovLayout ? "\n" : " · ", ready ? "READY" : "LOCKED");
    tabs_[room].SetText(title);
    if (room == hud_.ActiveRoom()) {
        tabs_[room].Paint(palette.mint, palette.ink);
    } else {
        tabs_[room].Paint(palette.panel, ready ? palette.gold : palette.paper);
    }
}

void RoomNavigator::RefreshArrow(Button* arrow, int direction, std::string_view title) const {
    if (!arrow) return;
    const int destination = AdjacentRoom(direction);
    const bool visible = destination >= 0 && CanNavigateRooms(hud_) && !hud_.IsRoomTransitioning();
    arrow->Object().SetActive(visible);
    arrow->SetInteractable(visible);
    auto* hint = arrow->Object().Get<ShopIconHint>();
    if (hint && destination >= 0) hint->title = fmt::format("{}: {}", title, RoomNames[destination]);
}

int RoomNavigator::AdjacentRoom(int direction) const {
    const int step = direction < 0 ? -1 : 1;
    for (int place = RoomNavigationIndex(hud_.ActiveRoom()) + step;; place += step) {
        const int room = GetRoomAtNavigationIndex(place);
        if (room < 0 || IsVisualRoomAvailable(hud_.Game(), room)) return room;
    }
}

void RoomNavigator::Navigate(int direction) {
    if (direction == 0 || !CanNavigateRooms(hud_) || hud_.IsRoomTransitioning()) return;
    if (const int room = AdjacentRoom(direction); room >= 0) hud_.SelectRoom(room);
}

UiRect* RoomNavigator::Tab(int room) const {
    return RoomNavigationIndex(room) >= 0 ? &tabs_[room].Object() : nullptr;
}

UiRect* RoomNavigator::TargetFor(int room) const {
    if (!arrows_) return Tab(room);
    const int place = RoomNavigationIndex(room);
    if (place < 0 || room == hud_.ActiveRoom() || !IsVisualRoomAvailable(hud_.Game(), room)) return nullptr;
    const Button* arrow =
        place < RoomNavigationIndex(hud_.ActiveRoom()) ? arrows_->previousButton : arrows_->nextButton;
    return arrow ? &arrow->Object() : nullptr;
}

}  // namespace Quorvel::UI
