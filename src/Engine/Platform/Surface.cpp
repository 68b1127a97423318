#include "Engine/Platform/Surface.h"

#include <cstring>

namespace Quorvel::Platform {

Texture ToTexture(SDL_Surface& surface) {
    const auto rgba = Own(SDL_ConvertSurfaceFormat(&surface, SDL_PIXELFORMAT_RGBA32, 0), "A picture is too large");
    Texture picture(rgba->w, rgba->h);
    const std::span<Color32> pixels = picture.EditPixels();
    const auto* row = static_cast<const std::byte*>(rgba->pixels);
    for (int y = rgba->h - 1; y >= 0; --y, row += rgba->pitch)
        std::memcpy(&pixels[y * rgba->w], row, rgba->w * sizeof(Color32));
    return picture;
}

}  // namespace Quorvel::Platform
