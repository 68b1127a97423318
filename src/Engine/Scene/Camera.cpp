#include "Engine/Scene/Camera.h"

#include "Engine/Scene/Host.h"

namespace Quorvel {

Texture Camera::Capture() const {
    return Owner().GetDisplay().Capture(GetEngine());
}

}  // namespace Quorvel
