/*
 * Finds the graphics under a screen point. Canvases and their graphics are walked in the order in
 * which the scene walk yields them, each graphic is tested by IsHit, and the collected list is
 * reversed at the end so that the last one visited comes first.
 */
#include "Engine/Ui/Raycast.h"

#include <algorithm>

#include "Engine/Ui/Dispatch.h"
#include "Engine/Ui/Graphic.h"
#include "Engine/Ui/SceneWalk.h"

namespace Quorvel {
namespace {

bool IsHit(const Graphic& graphic, const GraphicContext& context, Vec2 point) {
    if (!graphic.IsRaycastTarget() || !context.blocksRaycasts) return false;
    if (!context.placement.Contains(point, graphic.RaycastPadding())) return false;
    bool accepted = true;
    // One refusal is enough to lose the hit; without a filter the graphic keeps it.
    Send<HitFilter>(&graphic.Object(), [&](const HitFilter& filter) { accepted &= filter.AcceptsHit(point); });
    return accepted;
}

}  // namespace

std::vector<RaycastHit> Raycast(const SceneOwner& scene, Vec2 screenPoint) {
    std::vector<RaycastHit> hits;
    for (const UiCanvas* canvas : ActiveCanvases(scene)) {
        const UiRaycaster* raycaster = canvas->Object().Get<UiRaycaster>();
        if (!raycaster || !raycaster->IsEnabled()) continue;
        int depth = 0;
        ForEachGraphic(*canvas, [&](const Graphic& graphic, const GraphicContext& context) {
            if (IsHit(graphic, context, screenPoint)) hits.push_back({&graphic.Object(), depth, canvas->sortingOrder});
            // Graphics that were missed count too, so that depth is a place among all those
            // visited, not among the hits.
            ++depth;
        });
    }
    std::ranges::reverse(hits);
    return hits;
}

UiRect* FrontmostHit(const SceneOwner& scene, Vec2 screenPoint) {
    const std::vector<RaycastHit> hits = Raycast(scene, screenPoint);
    return hits.empty() ? nullptr : hits.front().object;
}

}  // namespace Quorvel
