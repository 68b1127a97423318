/*
 * Times the hint of each icon and places the one panel that they share. A hover, a press or
 * keyboard focus restarts the hint's clock, and its update asks the presenter to show the tooltip
 * after 0.55 seconds and to hide it after 3.2. The presenter remembers which hint owns the panel,
 * so a hint can take down only its own tooltip.
 */
#include "UI/Kit/ShopTooltip.h"

#include "Engine/Scene/SceneOwner.h"
#include "UI/Layout/ShopPopupLayout.h"
#include "UI/Shared/HudHost.h"

namespace Quorvel::UI {

namespace {

// Both in seconds since the hover, press or focus began.
constexpr double ShowAfter = 0.55;
constexpr double HideAfter = 3.2;

constexpr float IconGap = 14;
constexpr float EdgeMargin = 16;

}  // namespace

std::string ShopIconHint::Description() const {
    const std::string state = stateLabel ? stateLabel->GetText() : "";
    if (includeState && !state.empty()) return title + "\n" + state;
    return title.empty() ? state : title;
}

void ShopIconHint::Begin() {
    shown_ = false;
    since_ = Scene().Time();
}

void ShopIconHint::Hide() {
    shown_ = false;
    if (presenter) presenter->Hide(this);
}

void ShopIconHint::OnSelect(SelectCause cause) {
    // Other causes of selection, and mobile screens, leave the hint unfocused, though the clock
    // restarts all the same.
    focused_ = cause == SelectCause::Navigation && !Scene().Screen().mobile;
    Begin();
}

void ShopIconHint::OnUpdate() {
    if (!presenter) return;
    const double waited = Scene().Time() - since_;
    // Past 3.2 seconds a resting pointer no longer counts; the tooltip returns only after a new
    // Begin.
    const bool wanted = (hover_ || pressed_ || focused_) && waited <= HideAfter;
    if (wanted && !shown_ && waited >= ShowAfter) {
        presenter->Show(*this);
        shown_ = true;
    } else if (!wanted && shown_) {
        Hide();
    }
}

void ShopIconHint::OnDisable() {
    hover_ = pressed_ = focused_ = false;
    Hide();
}

void ShopIconHint::Want(bool& reason, bool wanted) {
    reason = wanted;
    if (wanted) {
        Begin();
    } else {
        // If another reason still holds, the next update can show the tooltip again without a new
        // delay, since the clock is not restarted here.
        Hide();
    }
}

void ShopTooltipPresenter::Show(ShopIconHint& owner) {
    if (!panel || !label || !Allows(owner)) return;
    current_ = owner;
    label->SetText(owner.Description());
    panel->SetActive(true);
    hud_->RaiseLayer(Layer::Tooltip);
    PlaceBeside(owner.Object());
}

void ShopTooltipPresenter::Hide(const ShopIconHint* owner) {
    if (owner && owner != current_) return;
    current_ = nullptr;
    if (panel) panel->SetActive(false);
}

void ShopTooltipPresenter::OnCreate() {
    hud_ = Object().Get<HudHost>();
    Hide();
}

void ShopTooltipPresenter::OnLateUpdate() {
    if (!current_) return;
    if (!current_->IsActiveAndEnabled() || !Allows(*current_)) {
        Hide();
    } else {
        hud_->RaiseLayer(Layer::Tooltip);
    }
}

bool ShopTooltipPresenter::Allows(const ShopIconHint& hint) const {
    return hud_ && hud_->AllowsHint(hint.Object());
}

void ShopTooltipPresenter::PlaceBeside(const UiRect& icon) const {
    const UiRect* parent = panel->ParentRect();
    if (!parent) return;
    const Rect area = parent->LocalRect();
    const Rect iconBounds = icon.BoundsIn(*parent);
    // Half of each width fits because the panel's pivot is its centre: an icon 40 wide and a panel
    // 200 wide stand 20 + 100 + 14 = 134 apart.
    const float offset = iconBounds.width / 2 + panel->Size().x / 2 + IconGap;
    Vec2 center = iconBounds.Center();
    center.x += center.x < area.Center().x ? offset : -offset;
    panel->SetLocalPosition(ShopPopupLayout::ClampCenter(center, panel->Size(), area.Inset(EdgeMargin, EdgeMargin)));
}

}  // namespace Quorvel::UI
