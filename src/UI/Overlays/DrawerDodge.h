#pragma once

#include "Engine/Scene/Handle.h"
#include "Engine/Ui/UiRect.h"

namespace Quorvel::UI {

/// On a passing message: steps out of the way of an open drawer, and narrows where the room beside it is less than
/// its width. It moves the rectangle about its pivot, so the message's position stays with whoever sets it.
class DrawerDodge final : public UiComponent {
public:
    /// Passed on the side towards the middle of the screen.
    Handle<UiRect> sideDrawer;
    /// Passed above.
    Handle<UiRect> bottomDrawer;

private:
    void OnCreate() override;
    void OnLateUpdate() override;

    Vec2 restingPivot_{};
    float restingWidth_ = 0;

    QUORVEL_AUTHORED(DrawerDodge, UiComponent, sideDrawer, bottomDrawer)
};

}  // namespace Quorvel::UI
