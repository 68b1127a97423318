#pragma once

#include "Base/Color.h"
#include "Engine/Ui/UiCanvas.h"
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
    void Link(UiRect& rect) final { rect.graphic_ = this; }

    Color color_{1, 1, 1, 1};
    bool raycastTarget_ = true;
    Insets raycastPadding_;
    Color tint_{1, 1, 1, 1};

    QUORVEL_AUTHORED(Graphic, UiComponent, color_, raycastTarget_, raycastPadding_)
};

/// Where a graphic is, and what the groups above it make of it.
struct GraphicContext {
    Placement placement;
    float alpha = 1;
    bool blocksRaycasts = true;
};

// Drawing and hit tests walk the graphics in this order every frame, and so touch active objects only.

/// Calls `visit(Graphic&, const GraphicContext&)` on the enabled graphics of an active tree, from back to front.
template <class Visitor>
void ForEachGraphic(const UiRect& rect, GraphicContext context, Visitor&& visit) {
    if (const UiGroup* group = rect.GetGroup(); group && group->IsEnabled()) {
        context.alpha *= group->alpha;
        context.blocksRaycasts &= group->blocksRaycasts;
    }
    if (Graphic* graphic = rect.GetGraphic(); graphic && graphic->IsEnabled()) visit(*graphic, context);
    for (const auto& object : rect.Children()) {
        if (!object->IsActive()) continue;
        if (const UiRect* child = UiRect::From(object.get()))
            ForEachGraphic(*child, {child->PlaceIn(context.placement), context.alpha, context.blocksRaycasts}, visit);
    }
}

template <class Visitor>
void ForEachGraphic(const UiCanvas& canvas, Visitor&& visit) {
    ForEachGraphic(canvas.Object(), {canvas.Object().Place()}, visit);
}

}  // namespace Quorvel
