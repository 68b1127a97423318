/*
 * Colours a button's face, label and icons, telling icons from other children by their names.
 */
#include "UI/Kit/LabelledButton.h"

#include "Engine/Ui/Image.h"

namespace Quorvel::UI {
namespace {

bool IsIconName(std::string_view name) {
    constexpr std::string_view Prefix = "Vuruvov icon ";
    // The prefix needs something after it: "Vuruvov icon coin" counts, "Vuruvov icon " with
    // nothing behind it does not.
    return name == "Compact icon" || name == "Vuruvov icon" || (name.starts_with(Prefix) && name != Prefix);
}

}  // namespace

void SetCompactIconColor(const Button* button, Color colour) {
    if (!button) return;
    // Looks at direct children only, so deeper icons keep their colour.
    for (const auto& child : button->Object().Children()) {
        if (!IsIconName(child->Name())) continue;
        if (Image* icon = child->Get<Image>()) icon->SetColor(colour);
    }
}

void LabelledButton::SetFill(Color fill) const {
    if (Graphic* face = button->TargetGraphic()) face->SetColor(fill);
}

void LabelledButton::Paint(Color fill, Color ink) const {
    SetFill(fill);
    label->SetColor(ink);
    SetCompactIconColor(button, ink);
}

}  // namespace Quorvel::UI
