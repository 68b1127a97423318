#pragma once

#include <optional>

#include "Engine/Ui/UiRect.h"

namespace Quorvel::UI {

/// On a texture image under a room's picture: shows whatever that picture shows. Set to the picture's outermost
/// pixels, it carries the ground around the room on to the edge of a display of any shape: each of its edges that
/// lies beyond the picture reaches at least as far as authored, and on past the screen's edge.
class FloorMargin final : public UiComponent {
    void OnLateUpdate() override;
    void ReachPastTheScreen();

    std::optional<RectGeometry> authored_;
};

}  // namespace Quorvel::UI
