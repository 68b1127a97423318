/*
 * Draws scenes into main memory for captures, without a window. `Capture` builds a draw list from
 * the scene and `Render` draws it on a `SoftwareScreen`, which is made at the first call and again
 * only when the size changes.
 */
#include "Engine/Platform/OffscreenDisplay.h"

#include "Engine/Platform/ImageFile.h"
#include "Engine/Platform/Renderer.h"
#include "Engine/Platform/Surface.h"

namespace Quorvel::Platform {

/// A picture in main memory, and the software renderer that draws on it.
class SoftwareScreen {
public:
    // SDL has fast blending only onto a format without alpha.
    SoftwareScreen(int width, int height)
        : surface_(Own(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_XBGR8888), Failure)),
          software_(Own(SDL_CreateSoftwareRenderer(surface_.get()), Failure)),
          renderer_(*software_) {}

    bool HasSize(int width, int height) const { return surface_->w == width && surface_->h == height; }

    Texture Draw(const DrawList& list) {
        renderer_.Draw(list);
        // `Renderer::Draw` ends with a flush, so the surface already holds every stroke when it is
        // read.
        return ToTexture(*surface_);
    }

private:
    static constexpr std::string_view Failure = "The screen could not be captured";

    // The order matters: each member draws on the one before it, and they are destroyed in
    // reverse.
    SdlPtr<SDL_Surface> surface_;
    SdlPtr<SDL_Renderer> software_;
    Renderer renderer_;
};

OffscreenDisplay::OffscreenDisplay(const ScreenMetrics& metrics) : metrics_(metrics) {}

// Defined here because `unique_ptr` needs the whole of `SoftwareScreen` to delete it, and the
// header only declares it.
OffscreenDisplay::~OffscreenDisplay() = default;

Texture OffscreenDisplay::Render(const DrawList& list) {
    const int width = RoundToInt(list.screenSize.x);
    const int height = RoundToInt(list.screenSize.y);
    if (!screen_ || !screen_->HasSize(width, height)) screen_ = std::make_unique<SoftwareScreen>(width, height);
    return screen_->Draw(list);
}

Texture OffscreenDisplay::Capture(const SceneOwner& scene) {
    DrawList list;
    BuildDrawList(scene, list);
    return Render(list);
}

void OffscreenDisplay::SavePng(const Texture& picture, const std::filesystem::path& file) {
    WritePng(picture, file);
}

}  // namespace Quorvel::Platform
