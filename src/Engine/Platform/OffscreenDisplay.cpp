#include "Engine/Platform/OffscreenDisplay.h"

#include "Engine/Platform/ImageFile.h"
#include "Engine/Platform/Renderer.h"
#include "Engine/Platform/Surface.h"

namespace Quorvel::Platform {

Texture RenderOffscreen(const DrawList& list) {
    constexpr std::string_view failure = "The screen could not be captured";
    // SDL has fast blending only onto a format without alpha.
    const auto surface = Own(SDL_CreateRGBSurfaceWithFormat(0, RoundToInt(list.screenSize.x),
                                                            RoundToInt(list.screenSize.y), 32, SDL_PIXELFORMAT_XBGR8888),
                             failure);
    const auto software = Own(SDL_CreateSoftwareRenderer(surface.get()), failure);
    Renderer(*software).Draw(list);
    return ToTexture(*surface);
}

Texture OffscreenDisplay::Capture(Engine& engine) {
    DrawList list;
    BuildDrawList(engine, list);
    return RenderOffscreen(list);
}

void OffscreenDisplay::SavePng(const Texture& picture, const std::filesystem::path& file) {
    WritePng(picture, file);
}

}  // namespace Quorvel::Platform
