#include "UI/Shared/ControlCues.h"

#include "Engine/Ui/FocusSystem.h"
#include "Engine/Ui/Graphic.h"

namespace Quorvel::UI {

namespace {

/// Darkens instead of fading, so that a dark price on a light button stays easy to read.
constexpr Color DisabledTint{0.58f, 0.57f, 0.72f, 1};
/// From the control to the outside of the ring.
constexpr float RingReach = 6;

}  // namespace

void DisabledCue::OnEnable() {
    control_ = Object().Get<Control>();
}

void DisabledCue::OnLateUpdate() {
    if (!control_ || dimmed_ == !control_->IsInteractable()) return;
    dimmed_ = !dimmed_;
    for (Graphic* graphic : Object().FindAll<Graphic>()) {
        if (graphic != control_->TargetGraphic()) graphic->SetTint(dimmed_ ? DisabledTint : Color::White());
    }
}

void FocusCue::OnLateUpdate() {
    const FocusSystem* focus = FocusSystem::Current();
    const UiRect* selected = focus && focus->IsKeyboardInUse() ? focus->Selected() : nullptr;
    const Control* control = selected ? selected->Get<Control>() : nullptr;
    const bool shown = control && control->IsUsable();
    UiRect& ring = Object();
    ring.GetGraphic()->SetEnabled(shown);
    if (!shown) return;

    const Rect bounds = selected->BoundsIn(*ring.ParentRect()).Inset(-RingReach, -RingReach);
    ring.SetSize(bounds.Size());
    ring.SetLocalPosition(bounds.Min() + bounds.Size() * ring.Pivot());
    ring.MoveToFront();
}

}  // namespace Quorvel::UI
