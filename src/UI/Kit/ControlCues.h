#pragma once

#include <vector>

#include "Engine/Ui/Control.h"

// What a control's fixed tints, which reach only its face, cannot show.

namespace Quorvel::UI {

/// On a button: while it is not interactable, sinks its face and greys its label and icons, whatever their colours.
class DisabledCue final : public UiComponent {
    void OnEnable() override;
    void OnLateUpdate() override;

    void TintFace(Color tint) const;

    Handle<Control> control_;
    /// Empty while the button is interactable.
    std::vector<Handle<Graphic>> dimmed_;
};

/// On an image directly under a screen's layout: frames the selected control while the player uses the keyboard.
class FocusCue final : public UiComponent {
public:
    bool IsShown() const;

private:
    void OnLateUpdate() override;
};

}  // namespace Quorvel::UI
