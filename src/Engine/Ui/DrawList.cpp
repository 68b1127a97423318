/*
 * Flattens a scene's active canvases into one list of items. The walk supplies each graphic's
 * placement and group alpha; the colour is settled here, and the graphic then appends its own
 * items.
 */
#include "Engine/Ui/DrawList.h"

#include "Engine/Scene/Camera.h"
#include "Engine/Ui/Graphic.h"
#include "Engine/Ui/SceneWalk.h"

namespace Quorvel {
namespace {

/// A tint may be brighter than white.
Color Clamped(Color color) {
    return {Clamp01(color.r), Clamp01(color.g), Clamp01(color.b), Clamp01(color.a)};
}

}  // namespace

void DrawList::AddQuad(const Placement& placement, const Rect& area, Color color,
                       const std::shared_ptr<Texture>& texture, const Rect& uv) {
    if (area.IsEmpty()) return;
    // The revision is kept beside the pointer so that lists sharing a texture still differ when
    // its revision does.
    items.emplace_back(DrawQuad{placement.Corners(area), texture, texture ? texture->Revision() : 0, uv, color});
}

void BuildDrawList(const SceneOwner& scene, DrawList& list) {
    const std::vector<Camera*> cameras = FindAboveScreens<Camera>(scene);
    list.screenSize = scene.Screen().Size();
    list.background = cameras.empty() ? Color{} : cameras.front()->background;
    list.items.clear();
    for (const UiCanvas* canvas : ActiveCanvases(scene)) {
        ForEachGraphic(*canvas, [&](const Graphic& graphic, const GraphicContext& context) {
            // Clamping comes after the product: a channel of 0.5 under a tint of 1.5 gives 0.75,
            // while 0.8 gives 1, not 1.2.
            const Color color = Clamped(graphic.GetColor() * graphic.Tint() * Color::White().WithAlpha(context.alpha));
            if (color.a > 0) graphic.Draw(list, context.placement, color);
        });
    }
}

}  // namespace Quorvel
