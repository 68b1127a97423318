#pragma once

#include <typeinfo>

#include "Engine/Scene/SceneObject.h"

namespace Quorvel::UI::UiAuthoredComponents {

/// Throws while the game runs, which never repairs a screen.
void RequireAuthoring(const std::type_info& missing, const SceneObject& object);

/// The object's `T`. A missing one is added while authoring and is an error while the game runs.
template <class T>
T& GetOrAddComponent(SceneObject& object) {
    if (T* existing = object.Get<T>()) return *existing;
    RequireAuthoring(typeid(T), object);
    return object.Add<T>();
}

}  // namespace Quorvel::UI::UiAuthoredComponents
