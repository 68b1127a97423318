#include "Engine/Scene/Camera.h"

#include "Engine/Scene/Engine.h"

namespace Quorvel {

Texture Camera::Capture() const {
    return GetEngine().GetDisplay().Capture(GetEngine());
}

}  // namespace Quorvel
