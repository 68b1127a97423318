/*
 * Enabled targets register in one shared list and, late in each frame, set their graphic's raycast
 * padding from their current size on screen. A touch is then checked through AcceptsHit: one
 * inside the button's own bounds counts without asking the others, while one in the padding is
 * given up if another target of the same scope has the better claim by WinsFrom. The list holds
 * bare pointers, so OnDisable must take out what OnEnable put in.
 */
#include "UI/Layout/ShopTouchTarget.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "Engine/Scene/SceneOwner.h"

namespace Quorvel::UI {

namespace {

/// In density-independent units.
constexpr float Fingertip = 48;
/// Squared pixels within which two buttons are equally near.
constexpr float Tie = 0.01f;

/// The enabled targets of all screens.
std::vector<const ShopTouchTarget*> active;

}  // namespace

Insets ShopTouchTarget::CalculatePadding(bool mobile, const Rect& screenBounds, Vec2 localSize, float minimumSize,
                                         float paddingLimit, float dpi, float shortScreenEdge) {
    const float density = ResolveDensity(mobile, dpi, shortScreenEdge);
    const float targetPixels = std::max(mobile ? Fingertip : 0, minimumSize) * density;
    // Works in local units, as the padding does. At 320 dpi a phone's target is 48 * 2 = 96
    // pixels; a button of 60 pixels and 30 units lacks 36 pixels, or 18 units, and gets 9 on each
    // side, within the limit of 24.
    const auto padding = [&](float pixels, float units) {
        const float pixelsPerUnit = std::max(0.01f, pixels / std::max(1.0f, units));
        const float shortfall = (targetPixels - pixels) / pixelsPerUnit;
        const float limit = std::max(0.0f, paddingLimit) * (mobile ? density / pixelsPerUnit : 1);
        return std::clamp(shortfall / 2, 0.0f, limit);
    };
    const float x = padding(screenBounds.width, localSize.x);
    const float y = padding(screenBounds.height, localSize.y);
    return {-x, -y, -x, -y};
}

float ShopTouchTarget::ResolveDensity(bool mobile, float dpi, float shortScreenEdge) {
    if (!mobile) return 1;
    // A dpi outside 120 to 800 is not believed; a short edge of 1080 pixels then gives 1080 / 360
    // = 3.
    const float density = dpi >= 120 && dpi <= 800 ? dpi / 160 : shortScreenEdge / 360;
    return std::isfinite(density) ? std::clamp(density, 1.0f, 4.0f) : 1;
}

float ShopTouchTarget::DistanceSquared(const Rect& bounds, Vec2 point) {
    const float dx = std::max({bounds.x - point.x, 0.0f, point.x - bounds.XMax()});
    const float dy = std::max({bounds.y - point.y, 0.0f, point.y - bounds.YMax()});
    return dx * dx + dy * dy;
}

bool ShopTouchTarget::IsRaycastLocationValid(Vec2 screenPoint) const {
    if (!IsActiveAndEnabled()) return true;
    const Rect& safeArea = Scene().Screen().safeArea;
    if (!safeArea.IsEmpty() && !safeArea.Contains(screenPoint)) return false;
    if (ScreenBounds().Contains(screenPoint)) return true;
    if (!IsInteractable()) return false;
    // From here on the point lies in the padding alone. Targets without a scope compete with each
    // other, as two empty scopes compare equal.
    return std::ranges::none_of(active, [&](const ShopTouchTarget* other) {
        return other != this && other->scope.Get() == scope.Get() && other->WinsFrom(*this, screenPoint);
    });
}

bool ShopTouchTarget::WinsFrom(const ShopTouchTarget& rival, Vec2 screenPoint) const {
    if (!graphic_ || !graphic_->IsRaycastTarget()) return false;
    const Rect bounds = ScreenBounds();
    if (bounds.Contains(screenPoint)) return true;  // A real button under the finger always wins.
    if (!IsInteractable()) return false;
    const float own = DistanceSquared(bounds, screenPoint);
    const float rivals = DistanceSquared(rival.ScreenBounds(), screenPoint);
    // Equal distances go to the lower id, so that two buttons agree when each is asked about the
    // other.
    const bool nearer = own < rivals - Tie || (std::abs(own - rivals) < Tie && Id() < rival.Id());
    // Being nearer is not enough: the point must also lie in this target's own padded area, or the
    // rival would give up a touch that this one cannot take.
    return nearer && Object().ContainsScreenPoint(screenPoint, graphic_->RaycastPadding());
}

void ShopTouchTarget::OnEnable() {
    active.push_back(this);
    button_ = Object().Get<Button>();
    graphic_ = Object().GetGraphic();
}

void ShopTouchTarget::OnLateUpdate() {
    if (!graphic_) return;
    const ScreenMetrics& screen = Scene().Screen();
    const float shortEdge = std::min(screen.Size().x, screen.Size().y);
    graphic_->SetRaycastPadding(IsInteractable()
                                    ? CalculatePadding(screen.mobile, ScreenBounds(), Object().Size(),
                                                       minimumScreenSize, maximumPadding, screen.dpi, shortEdge)
                                    : Insets{});
}

void ShopTouchTarget::OnDisable() {
    std::erase(active, this);
    if (graphic_) graphic_->SetRaycastPadding({});
}

}  // namespace Quorvel::UI
