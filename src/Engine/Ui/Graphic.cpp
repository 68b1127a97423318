/*
 * Answers on demand whether a graphic can show and where it stands in drawing order, and refuses
 * an object that already has one.
 */
#include "Engine/Ui/Graphic.h"

#include "Engine/Scene/SceneOwner.h"

namespace Quorvel {

bool Graphic::IsCulled() const {
    const Vec2 screen = Scene().Screen().Size();
    return !IsActiveAndEnabled() || !Object().ScreenBounds().Overlaps({0, 0, screen.x, screen.y});
}

int Graphic::Depth() const {
    const UiCanvas* canvas = Object().GetInParents<UiCanvas>();
    if (!canvas || !IsActiveAndEnabled()) return -1;
    int depth = -1;
    int behind = 0;
    // Counts the enabled graphics visited before this one, so the third drawn has depth 2; each
    // call walks the whole canvas.
    ForEachGraphic(*canvas, [&](const Graphic& graphic, const GraphicContext&) {
        if (&graphic == this) depth = behind;
        ++behind;
    });
    return depth;
}

bool Graphic::Fits(const SceneObject& object) const {
    return UiComponent::Fits(object) && !object.Get<Graphic>();
}

}  // namespace Quorvel
