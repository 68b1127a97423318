#include "UI/Gameplay/FloorMargin.h"

#include <algorithm>

#include "Engine/Scene/SceneOwner.h"
#include "Engine/Ui/Image.h"

namespace Quorvel::UI {

void FloorMargin::OnLateUpdate() {
    const TextureImage& picture = *Object().Parent()->Get<TextureImage>();
    TextureImage& margin = *Object().Get<TextureImage>();
    margin.SetTexture(picture.GetTexture());
    margin.SetColor(picture.GetColor());
    margin.SetEnabled(picture.IsEnabled());
    ReachPastTheScreen();
}

void FloorMargin::ReachPastTheScreen() {
    UiRect& margin = Object();
    const UiRect& picture = *margin.ParentRect();
    if (!authored_) authored_ = margin.Geometry();
    margin.SetGeometry(*authored_);
    const Vec2 size = margin.Scene().Screen().Size();
    const std::optional<Rect> screen = picture.ScreenRectToLocal({0, 0, size.x, size.y});
    if (!screen) return;

    // An edge lies beyond the picture's by far more than the rounding of its way to the screen and back. A unit to
    // spare past the screen's, so that an edge put on a whole pixel still lies outside it.
    constexpr float Beyond = 0.5f;
    const Rect room = picture.LocalRect();
    const Rect shown = margin.BoundsIn(picture);
    const float left = shown.x < room.x - Beyond ? std::min(shown.x, screen->x - 1) : shown.x;
    const float bottom = shown.y < room.y - Beyond ? std::min(shown.y, screen->y - 1) : shown.y;
    const float right = shown.XMax() > room.XMax() + Beyond ? std::max(shown.XMax(), screen->XMax() + 1) : shown.XMax();
    const float top = shown.YMax() > room.YMax() + Beyond ? std::max(shown.YMax(), screen->YMax() + 1) : shown.YMax();
    if (left == shown.x && bottom == shown.y && right == shown.XMax() && top == shown.YMax()) return;

    const Rect reach = Rect::FromEdges(left, bottom, right, top);
    margin.SetSize(reach.Size());
    margin.SetLocalPosition(reach.Min() + margin.Pivot() * reach.Size());
}

}  // namespace Quorvel::UI
