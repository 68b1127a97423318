/*
 * Stops a running game with an exception when a screen lacks a component; outside play it simply
 * returns, and GetOrAddComponent goes on to add the component.
 */
#include "UI/Kit/UiAuthoredComponents.h"

#include <fmt/format.h>

#include "Base/Errors.h"
#include "Engine/Scene/SceneOwner.h"
#include "Engine/Scene/TypeName.h"

namespace Quorvel::UI::UiAuthoredComponents {

void RequireAuthoring(const std::type_info& missing, const SceneObject& object) {
    if (!object.Scene().IsPlaying()) return;
    throw InvalidOperationException(fmt::format("Missing authored {} component on {}. Repair the screen template.",
                                                TypeName(missing), object.Name()));
}

}  // namespace Quorvel::UI::UiAuthoredComponents
