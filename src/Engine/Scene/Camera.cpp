/*
 * Leaves the capture of its scene to the scene's display.
 */
#include "Engine/Scene/Camera.h"

#include "Engine/Scene/Host.h"
#include "Engine/Scene/SceneOwner.h"

namespace Quorvel {

Texture Camera::Capture() const {
    return Scene().GetDisplay().Capture(Scene());
}

}  // namespace Quorvel
