#include "UI/Overlays/DrawerDodge.h"

#include <algorithm>
#include <array>
#include <optional>

#include "Engine/Ui/Text.h"

namespace Quorvel::UI {

namespace {

constexpr float Gap = 16;
/// A message is never squeezed narrower than this beside a drawer; a drawer that leaves less covers it anyway.
constexpr float NarrowestWidth = 240;

Rect Moved(Rect area, Vec2 step) {
    area.x += step.x;
    area.y += step.y;
    return area;
}

/// The drawer with its gap, in the space of the message's parent, while it is in the way of `message`.
std::optional<Rect> Obstacle(const UiRect* drawer, const UiRect& parent, const Rect& message) {
    if (!drawer || !drawer->IsActiveInHierarchy()) return std::nullopt;
    const Rect area = drawer->BoundsIn(parent).Inset(-Gap, -Gap);
    return area.Overlaps(message) ? std::optional(area) : std::nullopt;
}

/// What the message paints, in its parent's space: a text's words with their backing, which may reach past its
/// rectangle, else the whole rectangle.
Rect PaintedIn(const UiRect& message, const UiRect& parent) {
    const Text* text = message.Get<Text>();
    if (!text) return message.BoundsIn(parent);
    const Rect painted = text->PaintedArea();
    if (painted.IsEmpty()) return painted;
    const Placement space = parent.Place();
    std::array<Vec2, 4> corners = message.Place().Corners(painted);
    for (Vec2& corner : corners) corner = space.ToLocal(corner).value_or(Vec2(0));
    return BoundsOf(corners);
}

}  // namespace

void DrawerDodge::OnCreate() {
    restingPivot_ = Object().Pivot();
    restingWidth_ = Object().Size().x;
}

float DrawerDodge::HeaderStep(const UiRect& parent) const {
    std::optional<float> bottom;
    for (const UiRect* panel : header) {
        if (!panel || !panel->IsActiveInHierarchy()) continue;
        const float edge = panel->BoundsIn(parent).y;
        bottom = std::min(bottom.value_or(edge), edge);
    }
    const Rect painted = PaintedIn(Object(), parent);
    if (!bottom || painted.IsEmpty()) return 0;
    return std::min(0.0f, *bottom - Gap - painted.YMax());
}

void DrawerDodge::OnLateUpdate() {
    UiRect& message = Object();
    message.SetPivot(restingPivot_);
    if (message.Size().x != restingWidth_) message.SetWidth(restingWidth_);
    const UiRect& parent = *message.ParentRect();
    Rect resting = message.BoundsIn(parent);

    // Below the header first, and clear of a drawer from there.
    Vec2 step(0, HeaderStep(parent));
    if (const auto side = Obstacle(sideDrawer, parent, Moved(resting, step))) {
        // Beside the drawer, narrowed where a wide message would leave the screen; its words then wrap.
        // Twice the gap from the screen's edge, since a message's plate reaches beyond its words.
        const Rect area = parent.LocalRect().Inset(2 * Gap, 0);
        const bool onTheRight = side->Center().x > area.Center().x;
        const float room = onTheRight ? side->x - area.x : area.XMax() - side->XMax();
        if (room < resting.width && resting.width > 0) {
            const float scale = restingWidth_ / resting.width;
            message.SetWidth(std::max(room, std::min(resting.width, NarrowestWidth)) * scale);
            resting = message.BoundsIn(parent);
            // Wrapped words stand taller.
            step.y = HeaderStep(parent);
        }
        step.x = onTheRight ? side->x - resting.XMax() : side->XMax() - resting.x;
    } else if (const auto bottom = Obstacle(bottomDrawer, parent, Moved(resting, step))) {
        step.y = bottom->YMax() - resting.y;
    }
    message.SetPivot(restingPivot_ - step / resting.Size());
}

}  // namespace Quorvel::UI
