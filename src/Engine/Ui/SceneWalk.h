#pragma once

#include <vector>

#include "Engine/Scene/SceneOwner.h"
#include "Engine/Ui/UiRect.h"

namespace Quorvel {

/// The active, enabled `T`s of the scene, without looking below the root of any screen. Drawing and hit tests
/// run it every frame, and so it touches active objects only.
template <class T>
std::vector<T*> FindAboveScreens(const SceneOwner& scene) {
    std::vector<T*> found;
    const auto search = [&](const auto& self, SceneObject& object) -> void {
        if (!object.IsActiveInHierarchy()) return;
        if (T* match = object.Get<T>(); match && match->IsEnabled()) found.push_back(match);
        if (UiRect::From(&object)) return;
        for (const auto& child : object.Children()) self(self, *child);
    };
    for (const auto& root : scene.Roots()) search(search, *root);
    return found;
}

}  // namespace Quorvel
