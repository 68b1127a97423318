#pragma once

#include "Engine/Scene/Input.h"
#include "Engine/Ui/UiRect.h"

namespace Quorvel {

/// The object that an arrow key or Tab leads to from `selected`, or null when the selection stays. Only objects
/// with a `Navigable` take part. Without a selection to start from, any of these keys leads to the first of them.
UiRect* NavigationTarget(const SceneOwner& scene, const UiRect* selected, const KeyInput& input);

}  // namespace Quorvel
