#pragma once

#include <vector>

#include "Engine/Scene/Handle.h"
#include "Engine/Ui/UiRect.h"

namespace Quorvel::UI {

/// On a passing message: keeps below the header, steps out of the way of an open drawer, and narrows where the room
/// beside it is less than its width. It moves the rectangle about its pivot, so the message's position stays with
/// whoever sets it.
class DrawerDodge final : public UiComponent {
public:
    /// Passed on the side towards the middle of the screen.
    Handle<UiRect> sideDrawer;
    /// Passed above.
    Handle<UiRect> bottomDrawer;
    /// Passed below: the panels along the top of the screen, whose figures and labels it must leave in view.
    std::vector<Handle<UiRect>> header;

private:
    void OnCreate() override;
    void OnLateUpdate() override;

    /// How far down the message must go for what it paints to clear the header; 0 when it is clear.
    float HeaderStep(const UiRect& parent) const;

    Vec2 restingPivot_{};
    float restingWidth_ = 0;

    QUORVEL_AUTHORED(DrawerDodge, UiComponent, sideDrawer, bottomDrawer, header)
};

}  // namespace Quorvel::UI
