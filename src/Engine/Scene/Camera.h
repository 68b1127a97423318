#pragma once

#include "Base/Color.h"
#include "Base/Texture.h"
#include "Engine/Scene/SceneObject.h"

namespace Quorvel {

/// A scene's view: the colour behind its canvas, and the way to photograph both.
class Camera final : public Component {
public:
    Color background{0, 0, 0, 1};

    /// Renders the scene as it is now, at screen size, without showing it.
    Texture Capture() const;

    QUORVEL_AUTHORED(Camera, Component, background)
};

}  // namespace Quorvel
