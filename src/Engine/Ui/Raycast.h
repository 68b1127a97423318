#pragma once

#include <vector>

#include "Engine/Ui/UiRect.h"

namespace Quorvel {

struct RaycastHit {
    UiRect* object = nullptr;
    int depth = 0;         ///< Its graphic's place in the canvas's drawing order.
    int sortingOrder = 0;  ///< Its canvas's.
};

/// Every ray-cast target at a screen point, frontmost first, honouring padding, hit filters and groups.
std::vector<RaycastHit> Raycast(const SceneOwner& scene, Vec2 screenPoint);
/// The object of the first of those hits, or null.
UiRect* FrontmostHit(const SceneOwner& scene, Vec2 screenPoint);

}  // namespace Quorvel
