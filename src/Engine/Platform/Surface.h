#pragma once

#include "Base/Texture.h"
#include "Engine/Platform/Sdl.h"

namespace Quorvel::Platform {

/// A copy of a surface of any format. One without alpha comes out opaque.
Texture ToTexture(SDL_Surface& surface);

}  // namespace Quorvel::Platform
