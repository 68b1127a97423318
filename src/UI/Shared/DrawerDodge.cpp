#include "UI/Shared/DrawerDodge.h"

namespace Quorvel::UI {

namespace {

constexpr float Gap = 16;

/// The drawer with its gap, in the space of the message's parent, while it is in the message's way.
std::optional<Rect> Obstacle(const UiRect* drawer, const UiRect& message) {
    if (!drawer || !drawer->IsActiveInHierarchy()) return std::nullopt;
    const UiRect& parent = *message.ParentRect();
    const Rect area = drawer->BoundsIn(parent).Inset(-Gap, -Gap);
    return area.Overlaps(message.BoundsIn(parent)) ? std::optional(area) : std::nullopt;
}

}  // namespace

void DrawerDodge::OnLateUpdate() {
    UiRect& message = Object();
    message.SetPivot(restingPivot_);
    const UiRect& parent = *message.ParentRect();
    const Rect resting = message.BoundsIn(parent);

    Vec2 step{};
    if (const auto side = Obstacle(sideDrawer, message)) {
        const bool onTheRight = side->Center().x > parent.LocalRect().Center().x;
        step.x = onTheRight ? side->x - resting.XMax() : side->XMax() - resting.x;
    } else if (const auto bottom = Obstacle(bottomDrawer, message)) {
        step.y = bottom->YMax() - resting.y;
    }
    message.SetPivot(restingPivot_ - step / resting.Size());
}

}  // namespace Quorvel::UI
