#include "UI/Overlays/DrawerDodge.h"

#include <algorithm>

namespace Quorvel::UI {

namespace {

constexpr float Gap = 16;
/// A message is never squeezed narrower than this beside a drawer; a drawer that leaves less covers it anyway.
constexpr float NarrowestWidth = 240;

/// The drawer with its gap, in the space of the message's parent, while it is in the message's way.
std::optional<Rect> Obstacle(const UiRect* drawer, const UiRect& message) {
    if (!drawer || !drawer->IsActiveInHierarchy()) return std::nullopt;
    const UiRect& parent = *message.ParentRect();
    const Rect area = drawer->BoundsIn(parent).Inset(-Gap, -Gap);
    return area.Overlaps(message.BoundsIn(parent)) ? std::optional(area) : std::nullopt;
}

}  // namespace

void DrawerDodge::OnCreate() {
    restingPivot_ = Object().Pivot();
    restingWidth_ = Object().Size().x;
}

void DrawerDodge::OnLateUpdate() {
    UiRect& message = Object();
    message.SetPivot(restingPivot_);
    if (message.Size().x != restingWidth_) message.SetWidth(restingWidth_);
    const UiRect& parent = *message.ParentRect();
    Rect resting = message.BoundsIn(parent);

    Vec2 step{};
    if (const auto side = Obstacle(sideDrawer, message)) {
        // Beside the drawer, narrowed where a wide message would leave the screen; its words then wrap.
        // Twice the gap from the screen's edge, since a message's plate reaches beyond its words.
        const Rect area = parent.LocalRect().Inset(2 * Gap, 0);
        const bool onTheRight = side->Center().x > area.Center().x;
        const float room = onTheRight ? side->x - area.x : area.XMax() - side->XMax();
        if (room < resting.width && resting.width > 0) {
            const float scale = restingWidth_ / resting.width;
            message.SetWidth(std::max(room, std::min(resting.width, NarrowestWidth)) * scale);
            resting = message.BoundsIn(parent);
        }
        step.x = onTheRight ? side->x - resting.XMax() : side->XMax() - resting.x;
    } else if (const auto bottom = Obstacle(bottomDrawer, message)) {
        step.y = bottom->YMax() - resting.y;
    }
    message.SetPivot(restingPivot_ - step / resting.Size());
}

}  // namespace Quorvel::UI
