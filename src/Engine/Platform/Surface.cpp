/*
 * Converts a surface by letting SDL blit it straight into the new picture's pixels, then turns the
 * rows over.
 */
#include "Engine/Platform/Surface.h"

namespace Quorvel::Platform {

Texture ToTexture(SDL_Surface& surface) {
    constexpr std::string_view failure = "A picture could not be converted";
    Texture picture(surface.w, surface.h);
    const std::span<Color32> pixels = picture.EditPixels();
    const int pitch = surface.w * static_cast<int>(sizeof(Color32));
    const auto view =
        Own(SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), surface.w, surface.h, 32, pitch, SDL_PIXELFORMAT_RGBA32),
            failure);
    // Copies alpha as it is; blending would mix the source with what the picture holds.
    SDL_SetSurfaceBlendMode(&surface, SDL_BLENDMODE_NONE);
    if (SDL_BlitSurface(&surface, nullptr, view.get(), nullptr) != 0) ThrowSdlError(failure);

    // A surface has its top row first.
    const auto row = [&](int y) { return pixels.subspan(y * pixels.size() / surface.h, surface.w); };
    // Swapping stops at half the height, so an odd middle row stays put.
    for (int y = 0; y < surface.h / 2; ++y) std::ranges::swap_ranges(row(y), row(surface.h - 1 - y));
    return picture;
}

}  // namespace Quorvel::Platform
