#pragma once

#include "Engine/Ui/Button.h"
#include "Engine/Ui/Graphic.h"

namespace Quorvel::UI {

/// On a small button: widens its hit area to the size of a fingertip, leaving the artwork alone. Where two widened
/// areas overlap, the nearer button gets the touch.
class ShopTouchTarget final : public UiComponent, public HitFilter {
public:
    /// Targets yield only to others of the same scope, so each layer of a screen has its own.
    Handle<SceneObject> scope;
    float minimumScreenSize = 44;
    /// The most that the area grows on each side.
    float maximumPadding = 24;

    /// The hit padding, in local units and never positive, of a control that covers `screenBounds`.
    static Insets CalculatePadding(bool mobile, const Rect& screenBounds, Vec2 localSize, float minimumSize,
                                   float paddingLimit, float dpi, float shortScreenEdge);
    /// Pixels to a density-independent unit, from 1 to 4. A phone without a plausible dpi is judged by its short edge.
    static float ResolveDensity(bool mobile, float dpi, float shortScreenEdge);
    /// 0 inside the bounds.
    static float DistanceSquared(const Rect& bounds, Vec2 point);

    /// Without the padding.
    Rect ScreenBounds() const { return Object().ScreenBounds(); }
    bool IsRaycastLocationValid(Vec2 screenPoint) const;

private:
    bool AcceptsHit(Vec2 screenPoint) const override { return IsRaycastLocationValid(screenPoint); }

    void OnEnable() override;
    void OnLateUpdate() override;
    void OnDisable() override;

    bool IsInteractable() const { return button_ && button_->IsInteractable(); }
    /// Whether this target takes a touch that lies in the padding of `rival`.
    bool WinsFrom(const ShopTouchTarget& rival, Vec2 screenPoint) const;

    Handle<Button> button_;
    Handle<Graphic> graphic_;

    QUORVEL_AUTHORED(ShopTouchTarget, UiComponent, scope, minimumScreenSize, maximumPadding)
};

}  // namespace Quorvel::UI
