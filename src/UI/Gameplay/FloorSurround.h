#pragma once

#include "Engine/Ui/Image.h"

namespace Quorvel::UI {

/// On a box behind the floor: takes the colour of the ground around the room, so that the picture has no edge on a
/// display of any shape.
class FloorSurround final : public UiComponent {
public:
    Handle<TextureImage> floor;
    /// The last room, while it fades out.
    Handle<TextureImage> transition;

private:
    void OnLateUpdate() override;

    QUORVEL_AUTHORED(FloorSurround, UiComponent, floor, transition)
};

}  // namespace Quorvel::UI
