#include "UI/ShopHud.h"

#include <algorithm>

#include "Application/ShopApp.h"
#include "Base/Errors.h"
#include "Core/TutorialProgress.h"
#include "Engine/Scene/SceneOwner.h"
#include "Engine/Ui/UiCanvas.h"
#include "UI/HudParts.h"
#include "UI/MainMenu/MainMenuView.h"

namespace Quorvel::UI {
namespace {

constexpr float SmallestScale = 0.1f;

}  // namespace

void ShopHud::OnUpdate() {
    if (!IsBound()) return;
    FitToSafeArea();
    GameplayScreen* gameplay = Gameplay();
    if (gameplay) gameplay->floor.AdvanceTransition();
    Refresh();
    if (gameplay) gameplay->floor.DrawIfDue();
}

void ShopHud::FitToSafeArea() const {
    const ScreenMetrics& screen = Scene().Screen();
    const Rect safe = screen.SafeAreaOrScreen();
    const Vec2 fit = safe.Size() / WholeLayout.Size();
    const float scale = std::max(SmallestScale, std::min(fit.x, fit.y));
    Object().Get<UiScaler>()->scaleFactor = scale;
    root_->SetAnchoredPosition((safe.Center() - screen.Size() / 2.0f) / scale);
}

// Parts that raise themselves end up in the order in which they are refreshed here.
void ShopHud::Refresh() {
    if (!IsBound()) return;
    HudParts& parts = *parts_;
    // Held, in case a part has the session replace it.
    const std::shared_ptr<const Core::Economy> game = app_->SharedGame();
    if (!game) return;

    RefreshMainMenu();
    if (IsCharacterCreatorOpen()) parts.creator->RefreshCharacterCreator();
    if (IsWorldMapOpen()) parts.map.RefreshWorldMap(*game);
    // Ahead of the floor's controls, which give way in the very frame in which the receipt appears.
    if (parts.experience) parts.experience->RefreshPresentation();
    if (parts.gameplay) parts.gameplay->Refresh(*game);
    parts.popup.Refresh(*game);

    if (parts.feedback && IsScreenCovered()) {
        parts.feedback->Clear();
    } else if (parts.feedback && parts.feedback->IsPlaying()) {
        parts.feedback->root->MoveToFront();
    }
    RefreshFocus();
}

void ShopHud::RefreshMainMenu() const {
    if (!IsMainMenuOpen() || !MainMenuRoot()) return;
    MainMenuRoot()->MoveToFront();
    if (parts_->popup.IsOpen()) parts_->popup.Backdrop().Object().MoveToFront();
    if (IsCharacterCreatorOpen()) CharacterCreatorRoot()->MoveToFront();
    if (IsWorldMapOpen()) WorldMapRoot()->MoveToFront();
    if (IsConfirmationOpen()) parts_->dialog.Overlay().MoveToFront();
    mainMenuView_->RefreshView();
}

void ShopHud::RefreshFocus() {
    if (!AcceptsInput()) return;
    const HudParts& parts = *parts_;
    const FocusScope& focus = *parts.focus;
    if (IsOfflineSummaryOpen()) {
        focus.Confine({parts.experience->offlineOverlay}, parts.experience->collectOfflineButton);
    } else if (IsConfirmationOpen()) {
        focus.Confine({&parts.dialog.Overlay()}, &parts.dialog.CancelButton());
    } else if (IsCharacterCreatorOpen()) {
        focus.Confine({parts.creator->Root()}, parts.creator->BackButton());
    } else if (IsWorldMapOpen()) {
        focus.Confine({parts.map.Root()}, parts.map.BackButton());
    } else if (IsRoomPickerOpen()) {
        focus.Confine({parts.gameplay->dock.RoomDrawer()}, parts.gameplay->dock.CloseRoomsButton());
    } else if (parts.popup.IsOpen()) {
        const UiRect* tourGuide = IsStationPopupOpen() ? parts.tutorial->ActiveGuide() : nullptr;
        focus.Confine({&parts.popup.Panel(), tourGuide});
    } else if (IsMainMenuOpen()) {
        focus.Confine({MainMenuRoot()}, mainMenuView_->PlayButton());
    } else if (Game().State().tutorialStep != 0) {
        // Before the tour, its welcome card holds the focus itself.
        focus.Confine({root_});
    }
}

void ShopHud::ConstrainScreenFocus(const UiRect& scope, Control* fallback) {
    if (IsBound()) parts_->focus->Confine({&scope}, fallback);
}

bool ShopHud::AllowsHint(const SceneObject& target) const {
    if (!IsBound() || IsSessionBusy() || IsRoomTransitioning() || IsOfflineSummaryOpen()) return false;
    if (IsConfirmationOpen()) return target.IsInside(parts_->dialog.Overlay());
    if (IsCharacterCreatorOpen()) return target.IsInside(*CharacterCreatorRoot());
    if (IsWorldMapOpen()) return target.IsInside(*WorldMapRoot());
    if (IsPopupOpen()) return target.IsInside(parts_->popup.Panel());
    if (IsMainMenuOpen()) return target.IsInside(*MainMenuRoot());
    return Game().State().tutorialStep >= Core::TutorialProgress::CompleteStep && target.IsInside(*root_);
}

void ShopHud::Notify(std::string message, float seconds) {
    toast_ = std::move(message);
    toastUntil_ = Scene().Time() + seconds;
}

std::string_view ShopHud::Toast() const {
    return Scene().Time() < toastUntil_ ? std::string_view(toast_) : std::string_view();
}

const ShopVuruvovGlassLayout* ShopHud::GlassLayout() const {
    const ShopVuruvovGlassLayout* glass = parts_ ? parts_->glassLayout.Get() : nullptr;
    return glass && glass->configured ? glass : nullptr;
}

UiCanvas* ShopHud::Canvas() const {
    return Object().Get<UiCanvas>();
}

bool ShopHud::IsWorldMapOpen() const {
    return initialized_ && parts_->map.IsOpen();
}

bool ShopHud::IsCharacterCreatorOpen() const {
    return initialized_ && parts_->creator && parts_->creator->IsOpen();
}

bool ShopHud::IsOfflineSummaryOpen() const {
    return initialized_ && parts_->experience && parts_->experience->ModalOpen();
}

bool ShopHud::IsConfirmationOpen() const {
    return initialized_ && parts_->dialog.IsOpen();
}

bool ShopHud::IsRoomPickerOpen() const {
    return Gameplay() && Gameplay()->dock.IsRoomPickerOpen();
}

bool ShopHud::IsStationSelectionOpen() const {
    return Gameplay() && Gameplay()->card.IsOpen();
}

bool ShopHud::IsPageOpen(Page page) const {
    return initialized_ && parts_->popup.IsOpen() && parts_->popup.CurrentPage() == page;
}

UiRect* ShopHud::ActivePopup() const {
    if (IsOfflineSummaryOpen()) return parts_->experience->offlinePanel;
    if (IsConfirmationOpen()) return &parts_->dialog.Panel();
    return initialized_ && parts_->popup.IsOpen() ? &parts_->popup.Panel() : nullptr;
}

UiRect* ShopHud::MainMenuRoot() const {
    return mainMenuView_ ? mainMenuView_->Root() : nullptr;
}

UiRect* ShopHud::WorldMapRoot() const {
    return parts_ ? parts_->map.Root() : nullptr;
}

UiRect* ShopHud::CharacterCreatorRoot() const {
    return parts_ && parts_->creator ? parts_->creator->Root() : nullptr;
}

bool ShopHud::AcceptsInput() const {
    return IsBound() && !app_->IsSplashShowing();
}

HudParts& ShopHud::Parts() const {
    if (!initialized_) throw InvalidOperationException("The screen has not been bound.");
    return *parts_;
}

GameplayScreen* ShopHud::Gameplay() const {
    return IsBound() && parts_->gameplay ? &*parts_->gameplay : nullptr;
}

}  // namespace Quorvel::UI
