/*
 * Moves the shop floor between stations and rooms, and hands requests about the floor to the parts
 * behind `Gameplay()`. Two fields tie it together, `selectedStation_` and `activeRoom_`: picking a
 * station also picks its room, and picking another room also picks that room's first station. The
 * selecting methods check that input is accepted before they close what lies over the floor,
 * change the fields and refresh. The methods that merely pass a request on do nothing, or return
 * null or false, while there is no `Gameplay()`.
 */
#include <algorithm>

#include "Application/ShopApp.h"
#include "Presentation/PixelWorkshop.h"
#include "UI/HudParts.h"
#include "UI/ShopHud.h"

namespace Quorvel::UI {
namespace {

using Presentation::PixelWorkshop;

int NearestStation(int station) {
    return std::clamp(station, 0, Runtime::ShopStations::StationCount - 1);
}

}  // namespace

void ShopHud::SelectStation(int station) {
    // Both entry points test for input first, so a refused request changes nothing.
    if (!AcceptsInput()) return;
    CloseTransientUi();
    ShowStation(NearestStation(station));
    Refresh();
}

void ShopHud::OpenStation(int station) {
    if (!AcceptsInput() || !Gameplay() || IsWorldMapOpen()) return;
    station = NearestStation(station);
    // Tested before `ShowStation`, so a station in an unavailable room leaves the selection and
    // the floor as they were.
    if (!IsVisualRoomAvailable(PixelWorkshop::RoomForStation(station))) return;
    ShowStation(station);
    OpenPage(Page::Station);
    app_->TutorialOpenedStation(station);
}

void ShopHud::ShowStation(int station) {
    // A running transition ends before the fields change, so it does not go on towards a room that
    // is no longer the active one.
    EndRoomTransition();
    selectedStation_ = station;
    activeRoom_ = PixelWorkshop::RoomForStation(station);
    RequestFloorRedraw();
}

void ShopHud::SelectRoom(int room) {
    if (!AcceptsInput() || !Gameplay() || IsScreenCovered()) return;
    CloseTransientUi();
    room = std::clamp(room, 0, ViewRoomCount - 1);
    if (!IsVisualRoomAvailable(room)) return;
    // Picking the room already shown keeps the selected station; the transient UI still closes and
    // the HUD still refreshes.
    if (room != activeRoom_) {
        ShopFloor& floor = Gameplay()->floor;
        // The order matters: the transition begins while `activeRoom_` still holds the old room,
        // and the floor is drawn once both fields describe the new one.
        floor.BeginTransition();
        activeRoom_ = room;
        selectedStation_ = RoomFirstStation[room];
        floor.DrawFloor();
    }
    Refresh();
}

bool ShopHud::IsVisualRoomAvailable(int room) const {
    // Without an app there is no game to ask, so `ShopRoom` alone counts as available. The `UI::`
    // prefix reaches the free function, which this member would otherwise hide.
    return app_ ? UI::IsVisualRoomAvailable(Game(), room) : room == ShopRoom;
}

void ShopHud::InspectStation(int station) {
    // Selecting, opening and the click itself each ask for a refresh; nothing between them reads the screen.
    if (Gameplay()) RefreshAfter([&] { Gameplay()->card.Inspect(station); });
}

void ShopHud::DismissStationSelection() {
    if (Gameplay()) Gameplay()->card.Dismiss();
}

void ShopHud::NavigateRoom(int direction) {
    if (Gameplay()) Gameplay()->rooms.Navigate(direction);
}

void ShopHud::ToggleRoomPicker() {
    if (Gameplay()) Gameplay()->dock.ToggleRoomPicker();
}

void ShopHud::CloseRoomPicker() {
    if (Gameplay()) Gameplay()->dock.CloseRoomPicker();
}

bool ShopHud::IsRoomTransitioning() const {
    return Gameplay() && Gameplay()->floor.IsTransitioning();
}

void ShopHud::EndRoomTransition() {
    if (Gameplay()) Gameplay()->floor.EndTransition();
}

void ShopHud::RequestFloorRedraw() {
    if (Gameplay()) Gameplay()->floor.RequestRedraw();
}

UiRect* ShopHud::MainFloor() const {
    return Gameplay() ? Gameplay()->floor.Picture() : nullptr;
}

UiRect* ShopHud::GetRoomButton(int room) const {
    return Gameplay() ? Gameplay()->rooms.Tab(room) : nullptr;
}

UiRect* ShopHud::GetRoomNavigationTarget(int room) const {
    return Gameplay() ? Gameplay()->rooms.TargetFor(room) : nullptr;
}

UiRect* ShopHud::GetStationButton(int station) const {
    return Gameplay() ? Gameplay()->controls.StationButton(station) : nullptr;
}

UiRect* ShopHud::GetTapTarget(int station) const {
    return Gameplay() ? Gameplay()->controls.TapTarget(station) : nullptr;
}

}  // namespace Quorvel::UI
