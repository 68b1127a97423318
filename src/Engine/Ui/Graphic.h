#pragma once

#include "Base/Color.h"
#include "Engine/Ui/UiRect.h"

namespace Quorvel {

struct DrawList;

/// Something drawn in a rectangle, and what the pointer can hit. An object has at most one.
class Graphic : public UiComponent {
public:
    Color GetColor() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    void SetAlpha(float alpha) { color_.a = alpha; }

    /// A target takes hits however transparent it is.
    bool IsRaycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool target) { raycastTarget_ = target; }
    /// In local units; negative values widen the hit area.
    const Insets& RaycastPadding() const { return raycastPadding_; }
    void SetRaycastPadding(const Insets& padding) { raycastPadding_ = padding; }

    /// A control's state colour, multiplied in on top of the graphic's own.
    Color Tint() const { return tint_; }
    void SetTint(Color tint) { tint_ = tint; }

    /// Nothing of it can show: it is inactive, disabled or wholly off the screen.
    bool IsCulled() const;
    /// Its place in its canvas's drawing order, or -1 when it is inactive or disabled.
    int Depth() const;

    /// Appends its picture; `color` already holds the tint and the groups' alpha.
    virtual void Draw(DrawList& list, const Placement& placement, Color color) const = 0;

private:
    bool Fits(const SceneObject& object) const override;

    Color color_{1, 1, 1, 1};
    bool raycastTarget_ = true;
    Insets raycastPadding_;
    Color tint_{1, 1, 1, 1};

    QUORVEL_AUTHORED(Graphic, UiComponent, color_, raycastTarget_, raycastPadding_)
};

}  // namespace Quorvel
