#pragma once

#include "Engine/Ui/Control.h"

namespace Quorvel {

/// The control that an arrow key or Tab leads to from `selected`, or null when the selection stays.
/// Without a selection to start from, any of these keys leads to the first control.
Control* NavigationTarget(const Engine& engine, const UiRect* selected, const KeyInput& input);

}  // namespace Quorvel
