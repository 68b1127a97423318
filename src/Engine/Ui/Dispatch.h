#pragma once

#include "Base/Log.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Ui/Handlers.h"

namespace Quorvel {

/// Calls `call(Handler&)` on each active, enabled handler of one object, and says whether it had any.
/// An exception is logged and does not stop the others.
template <class Handler, class Call>
bool Send(SceneObject* object, Call&& call) {
    bool handled = false;
    // By index: a handler may add components.
    for (std::size_t index = 0; object && index < object->Components().size(); ++index) {
        Component& component = *object->Components()[index];
        auto* handler = dynamic_cast<Handler*>(&component);
        if (!handler || !component.IsActiveAndEnabled()) continue;
        handled = true;
        RunLogged([&] { call(*handler); });
    }
    return handled;
}

/// The nearest object, from `object` upwards, with an active, enabled `Handler`; or null.
template <class Handler>
SceneObject* NearestWith(SceneObject* object) {
    while (object && !Send<Handler>(object, [](Handler&) {})) object = object->Parent();
    return object;
}

/// A click on this object alone, with no press or release before it. False when nothing there takes clicks.
bool SendClick(SceneObject& object, Vec2 screenPoint = {0, 0});
/// A click that travels up from this object to the first that takes clicks, which is returned.
SceneObject* BubbleClick(SceneObject& object, Vec2 screenPoint = {0, 0});
/// A press on this object alone.
bool SendPointerDown(SceneObject& object, Vec2 screenPoint = {0, 0});

}  // namespace Quorvel
