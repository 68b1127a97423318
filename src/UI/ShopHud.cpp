/*
 * Runs the screen's frame: fit the layout to the display, step the room transition, rewrite the
 * open parts, then redraw the floor if due. RefreshAfter gathers the refreshes requested during an
 * action into one at its end. Many of the other methods answer what is showing through the layer
 * stack, which exists only once the screen is being wired, so they test `initialized_` first.
 */
#include "UI/ShopHud.h"

#include <algorithm>
#include <utility>

#include "Application/ShopApp.h"
#include "Base/Errors.h"
#include "Engine/Scene/SceneOwner.h"
#include "Engine/Ui/UiCanvas.h"
#include "UI/HudParts.h"
#include "UI/LayerStack.h"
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
    // Drawn last, so that the floor follows the state that this frame's refresh has left.
    if (gameplay) gameplay->floor.DrawIfDue();
}

void ShopHud::FitToSafeArea() const {
    const ScreenMetrics& screen = Scene().Screen();
    const Rect safe = screen.SafeAreaOrScreen();
    const Vec2 fit = safe.Size() / WholeLayout.Size();
    // The smaller ratio keeps the whole layout inside: a safe area of 1820 x 1080 gives 1.1375 and
    // 1.08, so the scale is 1.08. The lower limit keeps the division below away from zero.
    const float scale = std::max(SmallestScale, std::min(fit.x, fit.y));
    Object().Get<UiScaler>()->scaleFactor = scale;
    // The offset is measured in screen pixels but the position in scaled units, hence the
    // division: a centre 50 pixels off the screen's gives about 46 at scale 1.08.
    root_->SetAnchoredPosition((safe.Center() - screen.Size() / 2.0f) / scale);
}

void ShopHud::Refresh() {
    if (!IsBound()) return;
    if (refreshHolds_ > 0) {
        refreshWanted_ = true;
        return;
    }
    HudParts& parts = *parts_;
    // Held, in case a part has the session replace it.
    const std::shared_ptr<const Core::Economy> game = app_->SharedGame();
    if (!game) return;
    ++refreshCount_;

    for (ScreenPart* part : parts.refreshed) {
        if (IsShowing(part->ShownIn())) part->Refresh(*game);
    }
    if (parts.feedback && IsScreenCovered()) parts.feedback->Clear();

    // The focus falls back to the first control in the order that this leaves.
    layers_->Arrange(Arrangement::Refresh);
    RefreshFocus();
}

void ShopHud::RefreshAfter(const std::function<void()>& action) {
    ++refreshHolds_;
    try {
        action();
    } catch (...) {
        // The hold is released on failure too; otherwise Refresh would be put off for good.
        --refreshHolds_;
        throw;
    }
    // Nested calls leave the work to the outermost one: from 2 holds the inner call goes to 1 and
    // returns, and the outer one refreshes once, however often that was requested. Without a
    // request nothing is refreshed.
    if (--refreshHolds_ > 0 || !std::exchange(refreshWanted_, false)) return;
    Refresh();
}

void ShopHud::RefreshFocus() {
    if (AcceptsInput()) layers_->ConfineFocus();
}

void ShopHud::ConstrainScreenFocus(const UiRect& scope, Control* fallback) {
    if (IsBound()) parts_->focus->Confine({&scope}, fallback);
}

bool ShopHud::AllowsHint(const SceneObject& target) const {
    if (!IsBound() || IsSessionBusy() || IsRoomTransitioning()) return false;
    return layers_->AllowsHint(target);
}

void ShopHud::RaiseLayer(Layer layer) {
    if (initialized_) layers_->Raise(layer);
}

void ShopHud::Notify(std::string message, float seconds) {
    // A new message replaces the one showing, and its time starts anew.
    toast_ = std::move(message);
    toastUntil_ = Scene().Time() + seconds;
}

std::string_view ShopHud::Toast() const {
    // The view points into `toast_`, so it must not be kept past the next Notify.
    return Scene().Time() < toastUntil_ ? std::string_view(toast_) : std::string_view();
}

const ShopVuruvovGlassLayout* ShopHud::GlassLayout() const {
    const ShopVuruvovGlassLayout* glass = parts_ ? parts_->glassLayout.Get() : nullptr;
    return glass && glass->configured ? glass : nullptr;
}

UiCanvas* ShopHud::Canvas() const {
    return Object().Get<UiCanvas>();
}

bool ShopHud::IsShowing(Layer layer) const {
    return initialized_ && layers_->IsShowing(layer);
}

bool ShopHud::IsPageOpen(Page page) const {
    return initialized_ && parts_->popup.IsOpen() && parts_->popup.CurrentPage() == page;
}

UiRect* ShopHud::ActivePopup() const {
    return initialized_ ? layers_->ActivePopup() : nullptr;
}

UiRect* ShopHud::MainMenuRoot() const {
    return mainMenuView_ ? mainMenuView_->Root() : nullptr;
}

UiRect* ShopHud::WorldMapRoot() const {
    // This needs only the parts, not a finished binding.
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
