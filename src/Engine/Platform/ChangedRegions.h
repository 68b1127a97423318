#pragma once

#include <span>
#include <vector>

#include "Engine/Platform/Renderer.h"

namespace Quorvel::Platform {

/// The parts of the screen to redraw so that a picture made of `before` becomes one made of `after`: wherever a mark
/// of either was not left as it was, and of a picture remade in part, only that part. Each part is grown over every
/// mark that it cuts and that must be drawn whole. The parts do not overlap; none means that the pixels stay as they
/// are.
std::vector<SDL_Rect> ChangedRegions(std::span<const Mark> before, std::span<const Mark> after, const SDL_Rect& screen);

}  // namespace Quorvel::Platform
