#pragma once

#include "Engine/Ui/Control.h"

// What a control's own tint, which reaches only its face, cannot show.

namespace Quorvel::UI {

/// On a button: greys its label and icons while it is not interactable.
class DisabledCue final : public UiComponent {
    void OnEnable() override;
    void OnLateUpdate() override;

    bool dimmed_ = false;
    Handle<Control> control_;
};

/// On an image directly under a screen's root: frames the selected control while the player uses the keyboard.
class FocusCue final : public UiComponent {
    void OnLateUpdate() override;
};

}  // namespace Quorvel::UI
