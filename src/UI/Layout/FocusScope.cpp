#include "UI/Layout/FocusScope.h"

#include <algorithm>
#include <vector>

#include "Engine/Ui/FocusSystem.h"

namespace Quorvel::UI {

FocusScope::FocusScope(const UiRect& root, Control& bystander) : root_(root) {
    bystander.SetNavigation(Navigation::None);
    for (Control* control : root.FindAll<Control>()) {
        if (control != &bystander) controls_.emplace_back(control);
    }
}

void FocusScope::Confine(std::initializer_list<const UiRect*> layers, Control* fallback) const {
    FocusSystem* focus = FocusSystem::Current();
    // A copy of the screen that is not shown must leave the real one's selection alone.
    if (!focus || !root_.IsActiveInHierarchy()) return;

    bool selectionStands = false;
    for (Control* control : controls_) {
        if (!control) continue;
        const UiRect& object = control->Object();
        const auto holdsControl = [&](const UiRect* layer) { return layer && object.IsInside(*layer); };
        const bool reachable = object.IsActiveInHierarchy() && std::ranges::any_of(layers, holdsControl);
        control->SetNavigation(reachable ? Navigation::Automatic : Navigation::None);
        if (reachable && focus->Selected() == &object && control->IsUsable()) selectionStands = true;
    }
    if (selectionStands) return;
    if (Control* next = fallback ? fallback : FirstReachable(layers)) next->Select();
}

Control* FocusScope::FirstReachable(std::initializer_list<const UiRect*> layers) const {
    // Layers are raised while the game runs, so the order is read afresh. It settles the order within a layer
    // alone: a layer that sits beside another, as the tour's callout does beside a drawer, yields to the one
    // named before it, whichever of the two was raised last.
    const std::vector<Control*> controls = root_.FindAll<Control>(Search::ActiveOnly);
    for (const UiRect* layer : layers) {
        if (!layer) continue;
        for (Control* control : controls) {
            if (control->GetNavigation() == Navigation::Automatic && control->IsUsable() &&
                control->Object().IsInside(*layer)) {
                return control;
            }
        }
    }
    return nullptr;
}

}  // namespace Quorvel::UI
