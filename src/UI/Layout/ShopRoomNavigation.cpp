/*
 * While docking is on, shifts each visible room arrow late in the frame by the distance between
 * its present screen bounds and its wanted place in the safe area, so the arrow's pivot does not
 * matter.
 */
#include "UI/Layout/ShopRoomNavigation.h"

#include <algorithm>

#include "Engine/Scene/SceneOwner.h"

namespace Quorvel::UI {

void ShopRoomNavigation::OnLateUpdate() {
    if (!dockToSafeAreaEdges) return;
    Dock(previousButton, Side::Left);
    Dock(nextButton, Side::Right);
}

void ShopRoomNavigation::Dock(const Button* button, Side side) const {
    if (!button) return;
    UiRect& arrow = button->Object();
    if (!arrow.IsActiveInHierarchy() || !arrow.ParentRect()) return;

    const Rect area = Scene().Screen().SafeAreaOrScreen();
    const Rect bounds = arrow.ScreenBounds();
    // Turns the inset from the arrow's units into pixels: for an arrow of 60 units that covers 120
    // pixels, 24 units become 48 pixels.
    const float inset = bounds.width / std::max(1.0f, arrow.Size().x) * std::max(0.0f, safeAreaEdgeInset);
    const float wantedY = area.y + area.height * verticalPosition;
    // The lower end is applied last, so an arrow taller than the area rests on its bottom edge.
    const float centerY = std::max(area.y + bounds.height / 2, std::min(wantedY, area.YMax() - bounds.height / 2));
    const Vec2 shift(side == Side::Left ? area.x + inset - bounds.x : area.XMax() - inset - bounds.XMax(),
                     centerY - bounds.Center().y);
    // Chasing rounding errors would make every frame differ from the last, and so be drawn again.
    if (std::abs(shift.x) + std::abs(shift.y) > 0.01f) arrow.SetScreenPosition(arrow.ScreenPosition() + shift);
}

}  // namespace Quorvel::UI
