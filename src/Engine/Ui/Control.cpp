/*
 * Works out whether a control can be used and tints its target graphic to match its state. Pointer
 * handlers only set flags; the late update reads them, picks a tint and fades towards it. An empty
 * fade_ means that the next tint is shown at once, and disabling the control or changing its
 * graphic returns to that.
 */
#include "Engine/Ui/Control.h"

#include "Engine/Scene/SceneOwner.h"
#include "Engine/Ui/FocusSystem.h"
#include "Engine/Ui/UiCanvas.h"

namespace Quorvel {

bool Control::IsUsable() const {
    if (!interactable_ || !IsActiveAndEnabled()) return false;
    // The walk starts at the control's own rectangle, so a group on the same object counts too.
    for (const UiRect* rect = &Object(); rect; rect = rect->ParentRect()) {
        const UiGroup* group = rect->GetGroup();
        if (group && group->IsEnabled() && !group->interactable) return false;
    }
    return true;
}

void Control::SetTargetGraphic(Graphic* graphic) {
    if (graphic == targetGraphic_) return;
    // The old graphic goes back to white before it is let go, since nothing here would reset it
    // later.
    ClearTint();
    targetGraphic_ = graphic;
}

void Control::Select(SelectCause cause) {
    if (FocusSystem* focus = FocusSystem::Current()) focus->Select(&Object(), cause);
}

bool Control::IsSelected() const {
    const FocusSystem* focus = FocusSystem::Current();
    return focus && focus->Selected() == &Object();
}

void Control::OnPointerDown(Vec2 /*screenPoint*/) {
    // A press on an unusable control is not remembered, so it stays unpressed even if it becomes
    // usable while held.
    pressed_ = IsUsable();
    if (pressed_ && navigation_ != Navigation::None) Select(SelectCause::Pointer);
}

Color Control::StateTint() const {
    if (transition_ == Transition::None) return Color::White();
    // The first match wins: a control both pressed and hovered shows the pressed colour.
    const Color state = !IsUsable()    ? colors_.disabled
                        : pressed_     ? colors_.pressed
                        : hovered_     ? colors_.highlighted
                        : IsSelected() ? colors_.selected
                                       : colors_.normal;
    return state * Color{colors_.multiplier, colors_.multiplier, colors_.multiplier, 1};
}

void Control::SkipFade() {
    if (!targetGraphic_) return;
    const Color tint = StateTint();
    fade_ = {tint, tint, colors_.fadeSeconds};
    targetGraphic_->SetTint(tint);
}

void Control::OnLateUpdate() {
    if (!targetGraphic_) return;
    if (!fade_) return SkipFade();
    const Color tint = StateTint();
    // A new goal starts from the tint now shown, so a change halfway through a fade does not jump.
    if (fade_->to != tint) fade_ = {targetGraphic_->Tint(), tint, 0};
    fade_->elapsed += Scene().DeltaTime();
    // With fadeSeconds at 0 this is false, which also avoids dividing by zero; at 0.1, an elapsed
    // 0.025 gives a quarter of the way.
    const bool fading = fade_->elapsed < colors_.fadeSeconds;
    targetGraphic_->SetTint(fading ? Lerp(fade_->from, tint, fade_->elapsed / colors_.fadeSeconds) : tint);
}

void Control::OnDisable() {
    hovered_ = false;
    pressed_ = false;
    ClearTint();
}

void Control::ClearTint() {
    fade_.reset();
    if (targetGraphic_) targetGraphic_->SetTint(Color::White());
}

}  // namespace Quorvel
