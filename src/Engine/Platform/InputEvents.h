#pragma once

#include <vector>

#include "Engine/Platform/Sdl.h"
#include "Engine/Scene/Input.h"

namespace Quorvel::Platform {

/// Appends what an SDL event means to the game, if anything. Touches come as the mouse events that SDL makes of the
/// first finger. A high-density window has more `pixels` than the `points` in which SDL reports the pointer.
void TranslateInput(const SDL_Event& event, Vec2 points, Vec2 pixels, std::vector<InputEvent>& input);

}  // namespace Quorvel::Platform
