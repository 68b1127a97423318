/*
 * Delivers clicks and presses straight to an object's handlers, without going through pointer
 * state or selection.
 */
#include "Engine/Ui/Dispatch.h"

namespace Quorvel {

bool SendClick(SceneObject& object, Vec2 screenPoint) {
    return Send<ClickHandler>(&object, [=](ClickHandler& handler) { handler.OnClick(screenPoint); });
}

SceneObject* BubbleClick(SceneObject& object, Vec2 screenPoint) {
    // The search stops at the nearest object with an active handler, so ancestors beyond it do not
    // get the click.
    SceneObject* receiver = NearestWith<ClickHandler>(&object);
    if (receiver) SendClick(*receiver, screenPoint);
    return receiver;
}

bool SendPointerDown(SceneObject& object, Vec2 screenPoint) {
    return Send<PressHandler>(&object, [=](PressHandler& handler) { handler.OnPointerDown(screenPoint); });
}

}  // namespace Quorvel
