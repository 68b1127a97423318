/*
 * Wires the dock's authored controls to the HUD and repaints them from the economy. Initialize
 * fetches the control holder and must run before Refresh, which then decides whether the bar,
 * collect button, manager badge, tabs and room entries are seen. Taps on the tabs store the chosen
 * tab in the app; the plain layout marks that stored tab, while the glass layout marks whichever
 * view is open. The room drawer's own active flag is the only record here of whether the picker is
 * open.
 */
#include "UI/Gameplay/BottomDock.h"

#include <fmt/format.h>

#include "Application/ShopApp.h"
#include "Core/Economy.h"
#include "UI/Gameplay/FloorRules.h"
#include "UI/Kit/LabelledButton.h"
#include "UI/Shared/ShopRooms.h"

namespace Quorvel::UI {
namespace {

using Core::Economy;

/// As the session remembers them.
enum Tab { RoomsTab, LocationsTab, OptionsTab, ManagersTab };

constexpr Color GlassTabMark = Color::From({118, 88, 184, 235});

// The map is tested first, so it wins over an open page. With the map, managers, settings and
// cloud all closed, the result falls back to rooms, even while the room drawer is shut.
Tab TabOfOpenView(const HudHost& hud) {
    if (hud.IsShowing(Layer::Map)) return LocationsTab;
    if (hud.IsPageOpen(Page::Managers)) return ManagersTab;
    return hud.IsPageOpen(Page::Settings) || hud.IsPageOpen(Page::Cloud) ? OptionsTab : RoomsTab;
}

void PaintTab(const Button& tab, Color fill, Color icon) {
    tab.TargetGraphic()->SetColor(fill);
    SetCompactIconColor(&tab, icon);
}

/// Only the marked tab has a fill; the tabs lie on the dock's glass.
void StyleGlassTab(const Button& tab, bool selected, const ShopUiPalette& palette) {
    // An unmarked icon lies 55% of the way from the muted colour to paper, which keeps it readable
    // without a fill behind it.
    PaintTab(tab, selected ? GlassTabMark : Color::Clear(),
             selected ? palette.paper : Lerp(palette.muted, palette.paper, 0.55f));
}

int ReadyManagerCount(const Economy& game) {
    int ready = 0;
    for (int manager = 0; manager < Economy::ManagerCount; ++manager) ready += game.CanActivateManager(manager);
    return ready;
}

}  // namespace

void BottomDock::Initialize() {
    // The screen's checks have made sure of it and of each of its controls.
    controls_ = hud_.Object().Get<ShopV017Controls>();

    controls_->roomsButton->SetListener([this] { ToggleRoomPicker(); });
    controls_->locationsButton->SetListener([this] {
        hud_.App().SetSelectedBottomTab(LocationsTab);
        hud_.OpenWorldMap();
    });
    controls_->optionsButton->SetListener([this] {
        hud_.App().SetSelectedBottomTab(OptionsTab);
        hud_.ToggleSettings();
    });
    controls_->managersButton->SetListener([this] {
        hud_.App().SetSelectedBottomTab(ManagersTab);
        hud_.OpenPage(Page::Managers);
    });
    controls_->closeRoomsButton->SetListener([this] { CloseRoomPicker(); });
    for (int room = 0; room < ViewRoomCount; ++room) {
        // Each listener holds its own copy of the room number, and shuts the drawer before it
        // changes the room.
        controls_->roomButtons[room]->SetListener([this, room] {
            CloseRoomPicker();
            hud_.SelectRoom(room);
        });
    }
    controls_->collectAllButton->SetListener([this] { hud_.App().Act(Verbs::OrdersAll); });
    // The drawer starts hidden, whatever state the scene was authored in.
    CloseRoomPicker();
}

void BottomDock::Refresh(const Economy& game) {
    const bool glass = hud_.UsesVuruvovGlassLayout();
    const bool usable = CanUseRoomControls(hud_) && game.IsShopOpen() && IsTourFinished(hud_);
    // Whatever takes the room controls away also shuts an open drawer, so it does not reappear by
    // itself once they return.
    if (!usable) CloseRoomPicker();
    // The glass dock stays in sight behind a popup.
    controls_->bottomBar->SetActive(glass ? game.IsShopOpen() && !IsGlassCleared(hud_) : usable);
    // The collect button belongs to the plain layout alone and gives way to the open drawer.
    RefreshCollectAll(game, usable && !glass && !IsRoomPickerOpen());

    const int readyManagers = ReadyManagerCount(game);
    controls_->managersBadge->SetText(readyManagers > 0 ? std::to_string(readyManagers) : "");
    controls_->managersBadge->Object().SetActive(readyManagers > 0);
    RefreshTabs();
    RefreshRoomEntries(game);
}

void BottomDock::RefreshCollectAll(const Economy& game, bool shown) const {
    const int ready = game.ReadyOrderCount();
    controls_->collectAllButton->Object().SetActive(shown);
    // With no order ready the button stays in sight but cannot be pressed.
    controls_->collectAllButton->SetInteractable(ready > 0);
    controls_->collectAllLabel->SetText(ready > 0 ? fmt::format("Collect all · {}", ready) : "Orders · 0 ready");
}

void BottomDock::RefreshTabs() const {
    const ShopUiPalette& palette = hud_.Palette();
    const bool glass = hud_.UsesVuruvovGlassLayout();
    const int marked = glass ? TabOfOpenView(hud_) : hud_.App().SelectedBottomTab();
    // The order must match the Tab enum, because the index is compared with a tab value:
    // managersButton at index 3 answers to ManagersTab.
    const std::array tabs{&*controls_->roomsButton, &*controls_->locationsButton, &*controls_->optionsButton,
                          &*controls_->managersButton};
    for (int index = 0; index < std::ssize(tabs); ++index) {
        const Button& tab = *tabs[index];
        const bool selected = index == marked;
        if (glass) {
            StyleGlassTab(tab, selected, palette);
        } else {
            PaintTab(tab, selected ? palette.lilac : palette.raised, selected ? palette.ink : palette.lilac);
        }
    }
}

void BottomDock::RefreshRoomEntries(const Economy& game) const {
    const ShopUiPalette& palette = hud_.Palette();
    for (int room = 0; room < ViewRoomCount; ++room) {
        const Button& entry = *controls_->roomButtons[room];
        const bool active = room == hud_.ActiveRoom();
        entry.Object().SetActive(IsVisualRoomAvailable(game, room));
        entry.TargetGraphic()->SetColor(active ? palette.mint : palette.raised);
        if (Text* name = entry.Object().Find<Text>()) name->SetColor(active ? palette.ink : palette.paper);
    }
}

void BottomDock::ToggleRoomPicker() {
    if (hud_.IsSessionBusy() || hud_.IsScreenCovered() || !hud_.Game().IsShopOpen()) return;
    hud_.App().SetSelectedBottomTab(RoomsTab);
    // Read before CloseTransientUi, which is relied on to shut the drawer. Read afterwards, an
    // open drawer would look closed and the tap would open it again.
    const bool wasOpen = IsRoomPickerOpen();
    hud_.CloseTransientUi();
    if (wasOpen) return;
    RoomDrawer()->SetActive(true);
    hud_.RaiseLayer(Layer::RoomPicker);
}

void BottomDock::CloseRoomPicker() {
    if (UiRect* drawer = RoomDrawer()) drawer->SetActive(false);
}

bool BottomDock::IsRoomPickerOpen() const {
    return RoomDrawer() && RoomDrawer()->IsActive();
}

// Null until Initialize has fetched the holder, or when the holder has no drawer. CloseRoomPicker
// and IsRoomPickerOpen test for this, so both may be called early; CloseRoomsButton needs
// Initialize first.
UiRect* BottomDock::RoomDrawer() const {
    return controls_ ? controls_->roomDrawer.Get() : nullptr;
}

Button* BottomDock::CloseRoomsButton() const {
    return controls_->closeRoomsButton;
}

}  // namespace Quorvel::UI
