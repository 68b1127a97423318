#pragma once

#include <initializer_list>
#include <vector>

#include "Engine/Ui/Control.h"

namespace Quorvel::UI {

/// Keeps the keyboard inside the frontmost layer of a screen, with one of its controls always selected.
class FocusScope {
public:
    /// Takes charge of every control under `root` but `bystander`, which the keyboard never reaches.
    FocusScope(const UiRect& root, Control& bystander);

    /// Lets the keyboard reach only the controls inside `layers`, of which any may be null. Unless a usable one of
    /// them is selected, selects `fallback`, or without one the first that is usable in the first layer that has one.
    void Confine(std::initializer_list<const UiRect*> layers, Control* fallback = nullptr) const;

private:
    Control* FirstReachable(std::initializer_list<const UiRect*> layers) const;

    const UiRect& root_;
    std::vector<Handle<Control>> controls_;
};

}  // namespace Quorvel::UI
