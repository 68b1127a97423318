/*
 * Opens and closes what lies over the shop: popup pages, the world map, the confirmation dialog
 * and the character creator. Requests for a page end in `OpenPage`, which decides whether the page
 * may show, clears the lighter layers, raises the popup and refreshes. Methods that need a page in
 * a certain state set that state first and call `OpenPage` last. Closing runs through
 * `CloseTransientUi`, which hides the popup along with the lighter layers. The remaining methods
 * read or set values held by the pages themselves.
 */
#include "Application/ShopApp.h"
#include "UI/HudParts.h"
#include "UI/LayerStack.h"
#include "UI/ShopHud.h"

namespace Quorvel::UI {

using Runtime::NextGoalKind;
using Runtime::NextGoalRecommendation;
namespace ShopStations = Runtime::ShopStations;

void ShopHud::OpenPage(Page page) {
    // The checks come before anything is dismissed, so a refused page leaves the screen untouched.
    if (!AcceptsInput() || IsScreenCovered() || !parts_->popup.Offers(page)) return;
    DismissLightLayers(false);
    parts_->popup.Show(page);
    layers_->Raise(Layer::Popup);
    Refresh();
}

void ShopHud::ToggleSettings() {
    // Settings closes when it is the current page and replaces any other page. With a confirmation
    // over it, `ClosePopup` removes just the dialog, so the page itself takes a second call.
    if (IsPopupOpen() && parts_->popup.CurrentPage() == Page::Settings) return ClosePopup();
    OpenPage(Page::Settings);
}

void ShopHud::OpenVuruvovBoutique() {
    if (IsBound() && !IsSessionBusy()) OpenPage(Page::Boutique);
}

void ShopHud::OpenWorkshop(int craftRoom) {
    // The room number is validated before it reaches the availability check and the station
    // lookup.
    if (!IsBound() || !Core::Economy::ValidRoom(craftRoom)) return;
    if (!Game().IsRoomAvailable(craftRoom)) {
        return Notify("This workshop is offered in another location. Open Locations to explore.", 6);
    }
    const int station = ShopStations::CraftStation(craftRoom);
    // From the main menu the shop has to be entered first, so the app takes over with the station
    // and no page opens here.
    if (IsMainMenuOpen()) return app_->EnterShopAtStation(station);
    parts_->popup.Pages().workshop.SetRoom(craftRoom);
    // `SelectStation` must precede `OpenPage`: it closes the transient UI, the popup included, and
    // would hide the workshop page if it ran afterwards.
    SelectStation(station);
    OpenPage(Page::Workshop);
}

void ShopHud::OpenDecorate() {
    if (!IsBound()) return;
    if (IsMainMenuOpen()) return app_->EnterShopAtStation(ShopStations::Counter);
    // The transition ends before the draft is begun for `activeRoom_`, and the draft exists before
    // `OpenPage` shows and refreshes the page.
    EndRoomTransition();
    parts_->popup.Pages().decorate.BeginDraft(activeRoom_);
    OpenPage(Page::Decorate);
}

void ShopHud::OpenCosmeticBundles() {
    if (!IsBound()) return;
    parts_->popup.Pages().boutique.ShowCosmetics();
    OpenPage(Page::Boutique);
}

void ShopHud::OpenWorldMap() {
    // An open page does not block the map, since it is closed below. The offline summary and the
    // character creator do block it.
    if (!AcceptsInput() || IsOfflineSummaryOpen() || IsCharacterCreatorOpen()) return;
    EndRoomTransition();
    CloseTransientUi();
    parts_->map.Open();
}

void ShopHud::OpenMaster() {
    // The creator opens from the main menu alone, and not while the map lies over it.
    if (!AcceptsInput() || !IsMainMenuOpen() || IsWorldMapOpen()) return;
    CloseTransientUi();
    parts_->creator->Open();
}

void ShopHud::OpenRecommendedGoal(const NextGoalRecommendation& goal) {
    if (!IsBound() || IsSessionBusy() || IsOfflineSummaryOpen()) return;
    switch (goal.Kind) {
        case NextGoalKind::Tutorial: return app_->FocusTutorialStep();
        case NextGoalKind::Recipe: return OpenStation(goal.StationId);
        case NextGoalKind::Specialization: return OpenWorkshop(goal.TargetId);
        case NextGoalKind::Renovation: return OpenPage(Page::Goals);
        case NextGoalKind::Location:
            OpenWorldMap();
            // Opening the map selects the active location, so the goal's location has to be
            // selected afterwards. `SelectLocation` changes fields but no widgets, hence the
            // second refresh.
            parts_->map.SelectLocation(goal.TargetId);
            return Refresh();
        default: return OpenPage(Page::Orders);
    }
}

// Puts the dialog above whatever is open; a popup page stays shown beneath it. The dialog receives
// the action by move and may run it after this call has returned, so the action must not capture
// the caller's locals by reference.
void ShopHud::Confirm(std::string_view title, std::string_view body, std::function<void()> action) {
    if (!IsBound()) return;
    DismissStationSelection();
    parts_->dialog.Show(title, body, std::move(action));
    layers_->Raise(Layer::Confirmation);
    RefreshFocus();
}

void ShopHud::OpenNewShopConfirmation() {
    if (!IsBound() || app_->IsTransitioning() || IsScreenCovered()) return;
    Confirm("Start a new shop?",
            "This resets gold, upgrades, recipes, managers, gems and\n"
            "owned themes. Your current shop will be backed up\n"
            "before the new one opens.",
            [this] {
                app_->ResetShop();
                parts_->popup.Hide();
            });
}

void ShopHud::ClosePopup() {
    if (!IsBound() || IsOfflineSummaryOpen()) return;
    // Closes one level at a time: a dialog goes first and leaves the page under it open.
    if (IsConfirmationOpen()) {
        parts_->dialog.Hide();
    } else {
        // Passing true asks the notices to keep a pending order while the rest is cleared.
        CloseTransientUi(true);
    }
    RefreshFocus();
}

void ShopHud::CloseTransientUi(bool preservePendingOrder) {
    if (!IsBound()) return;
    DismissLightLayers(preservePendingOrder);
    parts_->popup.Hide();
}

/// Everything transient but the page.
void ShopHud::DismissLightLayers(bool preservePendingOrder) {
    DismissStationSelection();
    CloseRoomPicker();
    parts_->dialog.Hide();
    // Tooltips and notices are optional parts, so each is tested before use.
    if (parts_->tooltips) parts_->tooltips->Hide();
    if (parts_->notices) parts_->notices->Clear(preservePendingOrder);
}

void ShopHud::EnterShop() {
    if (!HasSession() || IsScreenCovered()) return;
    CloseTransientUi();
    app_->EnterShop();
}

void ShopHud::ShowMainMenu() {
    if (!HasSession()) return;
    CloseTransientUi();
    // The floor must not be left halfway between two rooms when the menu takes over.
    EndRoomTransition();
    app_->ShowMainMenu();
}

void ShopHud::HandleBack() {
    if (AcceptsInput()) layers_->Back();
}

int ShopHud::BulkAmount() const {
    return Parts().popup.Pages().station.BulkAmount();
}

void ShopHud::SetBulkAmount(int amount) {
    Parts().popup.Pages().station.SetBulkAmount(amount);
}

int ShopHud::OrderPage() const {
    return Parts().popup.Pages().orders.OrderPage();
}

void ShopHud::ShowOrderPage(int page) {
    Parts().popup.Pages().orders.ShowOrderPage(page);
}

int ShopHud::ManagerPage() const {
    return Parts().popup.Pages().managers.ManagerPage();
}

void ShopHud::SetManagerPage(int page) {
    Parts().popup.Pages().managers.SetManagerPage(page);
}

void ShopHud::ShowManagerPage(int page) {
    Parts().popup.Pages().managers.ShowManagerPage(page);
}

UiRect* ShopHud::GetUpgradeButton() const {
    // This one can be asked before the parts exist, and then returns null.
    return parts_ ? parts_->popup.Pages().station.UpgradeButton() : nullptr;
}

}  // namespace Quorvel::UI
