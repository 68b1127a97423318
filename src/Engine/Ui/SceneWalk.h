#pragma once

#include <vector>

#include "Engine/Scene/Engine.h"
#include "Engine/Ui/Graphic.h"
#include "Engine/Ui/UiCanvas.h"

// The walks that drawing and hit tests share. They run every frame, and so touch active objects only.

namespace Quorvel {

/// The active, enabled `T`s of the scene, without looking below the root of any screen.
template <class T>
std::vector<T*> FindAboveScreens(const Engine& engine) {
    std::vector<T*> found;
    const auto search = [&](const auto& self, SceneObject& object) -> void {
        if (!object.IsActiveInHierarchy()) return;
        if (T* match = object.Get<T>(); match && match->IsEnabled()) found.push_back(match);
        if (UiRect::From(&object)) return;
        for (const auto& child : object.Children()) self(self, *child);
    };
    for (const auto& root : engine.Roots()) search(search, *root);
    return found;
}

/// Where a graphic is, and what the groups above it make of it.
struct GraphicContext {
    Placement placement;
    float alpha = 1;
    bool blocksRaycasts = true;
};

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
