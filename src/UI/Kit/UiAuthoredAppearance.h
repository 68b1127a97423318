#pragma once

#include <functional>
#include <vector>

namespace Quorvel {
class SceneObject;
}

namespace Quorvel::UI {

/// A snapshot of how a tree looks: its geometry, colours, texts with their styles, and control tints.
/// Taken before a screen binds and restored after, it lets the authored look win over the binders' defaults.
/// Active states, ray-cast flags, listeners, target graphics and navigation are no part of it.
class UiAuthoredAppearance {
public:
    explicit UiAuthoredAppearance(const SceneObject& root);

    /// Puts the look back on the objects that still exist, and forgets it.
    void Restore();

private:
    std::vector<std::function<void()>> restore_;
};

}  // namespace Quorvel::UI
