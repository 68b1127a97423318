/*
 * Turns a frame's input events, in order, into calls on the handlers of scene objects. Pointer
 * events are hit-tested: a press records who received it and who may be clicked, and the release
 * settles both. Keys go to the selected object first, and those it does not take can submit,
 * cancel or move the selection. Handlers may select or destroy objects while they run, so objects
 * are held by handles, and state is swapped before the calls that depend on it.
 */
#include "Engine/Ui/FocusSystem.h"

#include <algorithm>
#include <utility>

#include "Engine/Scene/SceneOwner.h"
#include "Engine/Ui/Dispatch.h"
#include "Engine/Ui/KeyboardNavigation.h"
#include "Engine/Ui/Raycast.h"

namespace Quorvel {
namespace {

Handle<FocusSystem> current;

}  // namespace

FocusSystem* FocusSystem::Current() {
    return current && current->IsActiveAndEnabled() ? current.Get() : nullptr;
}

// Already here, so that whatever is enabled along with it can select something.
void FocusSystem::OnCreate() {
    if (!Current()) current = this;
}

// The system enabled last becomes the current one, even if another is still active.
void FocusSystem::OnEnable() {
    current = this;
}

void FocusSystem::Select(UiRect* object, SelectCause cause) {
    if (object == selected_) return;
    // The new selection is in place before OnDeselect runs. If that handler selects something
    // else, the test below fails and the outdated OnSelect is not sent.
    Send<SelectionHandler>(std::exchange(selected_, object), [](SelectionHandler& handler) { handler.OnDeselect(); });
    if (object == selected_)
        Send<SelectionHandler>(object, [=](SelectionHandler& handler) { handler.OnSelect(cause); });
}

void FocusSystem::OnInput() {
    for (const InputEvent& event : Scene().Input()) std::visit([this](const auto& input) { Take(input); }, event);
    // Even a resting pointer finds new things under it as screens open and close.
    Hover(HitUnderPointer());
}

UiRect* FocusSystem::HitUnderPointer() const {
    return pointer_ ? FrontmostHit(Scene(), *pointer_) : nullptr;
}

void FocusSystem::Take(const PointerInput& input) {
    using Action = PointerInput::Action;
    pointer_ = input.action == Action::Leave ? std::nullopt : std::optional(input.position);
    // A move only stores the position; OnInput hovers once after the last event, so ten moves in a
    // frame cost one hit test.
    if (input.action == Action::Move) return;
    UiRect* hit = HitUnderPointer();
    Hover(hit);
    if (input.action == Action::Down) Press(hit, input.position);
    if (input.action == Action::Up) Release(hit, input.position);
}

void FocusSystem::Hover(UiRect* hit) {
    std::vector<Handle<UiRect>> chain;
    for (UiRect* rect = hit; rect; rect = rect->ParentRect()) chain.emplace_back(rect);
    // Only the difference between the chains is reported: going from one button to another in the
    // same panel exits the first and enters the second, while the panel hears nothing.
    const std::vector<Handle<UiRect>> before = std::exchange(hovered_, chain);
    for (UiRect* rect : before) {
        if (std::find(chain.begin(), chain.end(), rect) == chain.end())
            Send<HoverHandler>(rect, [](HoverHandler& handler) { handler.OnPointerExit(); });
    }
    for (UiRect* rect : chain) {
        if (std::find(before.begin(), before.end(), rect) == before.end())
            Send<HoverHandler>(rect, [](HoverHandler& handler) { handler.OnPointerEnter(); });
    }
}

void FocusSystem::Press(UiRect* hit, Vec2 point) {
    // The null hit matches no click candidate, so the old press gets its OnPointerUp but no click.
    Release(nullptr, point);  // In case the last release never arrived.
    keyboardInUse_ = false;
    // Pressing inside the selected object keeps its selection; pressing elsewhere clears it before
    // the press handler can select anew.
    if (NearestWith<SelectionHandler>(hit) != Selected()) Select(nullptr, SelectCause::Pointer);
    clickCandidate_ = NearestWith<ClickHandler>(hit);
    pressed_ = NearestWith<PressHandler>(hit);
    if (pressed_) SendPointerDown(*pressed_, point);
}

void FocusSystem::Release(UiRect* hit, Vec2 point) {
    // The pressed object hears of the release even when the pointer has left it.
    Send<PressHandler>(std::exchange(pressed_, nullptr), [=](PressHandler& handler) { handler.OnPointerUp(point); });
    SceneObject* candidate = std::exchange(clickCandidate_, nullptr);
    // Press and release need the same nearest click handler, not the same hit, so sliding from a
    // button's label to its icon still clicks.
    if (candidate && candidate == NearestWith<ClickHandler>(hit)) SendClick(*candidate, point);
}

void FocusSystem::Take(const KeyInput& input) {
    bool taken = false;
    // Each active key handler on the object sees the key, even after another has taken it.
    Send<KeyHandler>(selected_, [&](KeyHandler& handler) { taken |= handler.OnKey(input); });
    if (taken || input.key == Key::Other) return;

    if (input.key == Key::Escape) {
        if (!input.repeat) Send<KeyHandler>(selected_, [](KeyHandler& handler) { handler.OnCancel(); });
        return;
    }
    keyboardInUse_ = true;
    if (input.key == Key::Enter || input.key == Key::Space) {
        // Repeats are dropped here so that holding the key submits once, whereas a held navigation
        // key keeps moving.
        if (!input.repeat) Send<KeyHandler>(selected_, [](KeyHandler& handler) { handler.OnSubmit(); });
    } else if (UiRect* target = NavigationTarget(Scene(), selected_, input)) {
        Select(target, SelectCause::Navigation);
    }
}

void FocusSystem::Take(const TypedText& input) {
    Send<KeyHandler>(selected_, [&](KeyHandler& handler) { handler.OnTyped(input.text); });
}

}  // namespace Quorvel
