#pragma once

#include "Engine/Ui/UiRect.h"

namespace Quorvel::UI {

/// On a texture image under a room's picture: shows whatever that picture shows. Set to the picture's outermost
/// pixels, it carries the ground around the room on to the edge of a display of any shape.
class FloorMargin final : public UiComponent {
    void OnLateUpdate() override;
};

}  // namespace Quorvel::UI
