#pragma once

#include <optional>
#include <vector>

#include "Engine/Ui/Handlers.h"
#include "Engine/Ui/UiRect.h"

namespace Quorvel {

/// Turns each frame's input into hovers, presses, clicks and keyboard moves, and holds the selection.
/// A scene has one. The arrow keys move to the nearest control that way, Tab to the next in order.
class FocusSystem final : public Component {
public:
    /// The active one, or null.
    static FocusSystem* Current();

    /// Null when nothing is selected, or what was selected has been destroyed.
    UiRect* Selected() const { return selected_; }
    void Select(UiRect* object, SelectCause cause = SelectCause::Code);
    /// The player's last move was made with the keyboard, so the selection should be shown.
    bool IsKeyboardInUse() const { return keyboardInUse_; }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnInput() override;

    void Take(const PointerInput& input);
    void Take(const KeyInput& input);
    void Take(const TypedText& input);
    UiRect* HitUnderPointer() const;
    void Hover(UiRect* hit);
    void Press(UiRect* hit, Vec2 point);
    void Release(UiRect* hit, Vec2 point);

    Handle<UiRect> selected_;
    bool keyboardInUse_ = false;
    std::optional<Vec2> pointer_;
    std::vector<Handle<UiRect>> hovered_;  // The object under the pointer and its ancestors.
    Handle<SceneObject> pressed_;
    Handle<SceneObject> clickCandidate_;
};

}  // namespace Quorvel
