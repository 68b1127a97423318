#include "UI/Kit/ControlCues.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "Engine/Ui/FocusSystem.h"
#include "Engine/Ui/Graphic.h"
#include "UI/Shared/HudHost.h"

namespace Quorvel::UI {

namespace {

constexpr Color SunkenFace = Color::Hex(0x2A2342);
constexpr Color GreyedInk = Color::Hex(0xA39BBF);
/// A disabled button fades into what lies behind it, so that it never passes for one that only looks quiet.
constexpr float FaceOpacity = 0.5f;
constexpr float InkOpacity = 0.45f;
/// From the control to the outside of the ring.
constexpr float RingReach = 6;

/// The tint that turns one colour into another, at the given opacity.
Color TintBetween(Color from, Color to, float opacity) {
    const auto ratio = [](float wanted, float given) { return wanted / std::max(given, 1 / 255.0f); };
    return {ratio(to.r, from.r), ratio(to.g, from.g), ratio(to.b, from.b), opacity};
}

}  // namespace

void DisabledCue::OnEnable() {
    control_ = Object().Get<Control>();
}

void DisabledCue::OnLateUpdate() {
    if (!control_) return;
    if (control_->IsInteractable()) {
        if (dimmed_.empty()) return;
        // A button that only waits behind a popup keeps its look.
        TintFace(Color::White());
        for (Graphic* graphic : std::exchange(dimmed_, {})) {
            if (graphic && graphic != control_->TargetGraphic()) graphic->SetTint(Color::White());
        }
        return;
    }
    if (dimmed_.empty()) std::ranges::copy(Object().FindAll<Graphic>(), std::back_inserter(dimmed_));
    // Every frame, since a refresh may recolour the button while it is disabled.
    for (Graphic* graphic : dimmed_) {
        if (!graphic) continue;
        if (graphic == control_->TargetGraphic()) {
            TintFace(TintBetween(graphic->GetColor(), SunkenFace, FaceOpacity));
        } else {
            graphic->SetTint(TintBetween(graphic->GetColor(), GreyedInk, InkOpacity));
        }
    }
}

void DisabledCue::TintFace(Color tint) const {
    ControlColors colors = control_->Colors();
    colors.disabled = tint;
    control_->SetColors(colors);
    // The words change colour at once, and could not be read on a face that was still fading.
    control_->SkipFade();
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
    if (auto* hud = Object().GetInParents<HudHost>()) hud->RaiseLayer(Layer::FocusRing);
}

bool FocusCue::IsShown() const {
    const Graphic* ring = Object().GetGraphic();
    return ring && ring->IsEnabled();
}

}  // namespace Quorvel::UI
