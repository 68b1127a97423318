#pragma once

#include <string_view>

#include "Engine/Ui/Button.h"
#include "Engine/Ui/Text.h"

namespace Quorvel::UI {

/// Tints the button's direct icon children ("Compact icon", "Vuruvov icon", "Vuruvov icon …"). It may be null.
void SetCompactIconColor(const Button* button, Color colour);

/// A button with its label. Both belong to the screen, which outlives whoever holds this.
struct LabelledButton {
    Button* button = nullptr;
    Text* label = nullptr;

    UiRect& Object() const { return button->Object(); }
    void SetText(std::string_view text) const { label->SetText(text); }
    void SetActive(bool active) const { Object().SetActive(active); }
    void SetInteractable(bool interactable) const { button->SetInteractable(interactable); }
    /// Colours the button's face.
    void SetFill(Color fill) const;
    /// Colours the face, and the label with its icons.
    void Paint(Color fill, Color ink) const;
};

}  // namespace Quorvel::UI
