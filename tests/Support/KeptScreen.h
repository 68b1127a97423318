/*
 * Draws lists into a memory surface and remembers the marks of the last one, so that a later list
 * can be drawn by repainting only what changed. Call DrawWhole first to give DrawChanges a full
 * picture to build on, then compare Pixels with a full drawing.
 */
#pragma once

#include <vector>

#include "Engine/Platform/ChangedRegions.h"
#include "Engine/Platform/Surface.h"

namespace Quorvel::Testing {

/// A software screen that keeps its pixels, as a window without a graphics card does.
class KeptScreen {
public:
    explicit KeptScreen(SDL_Point size, bool exact = true)
        : surface_(Platform::Own(SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, SDL_PIXELFORMAT_XRGB8888),
                                 "surface")),
          software_(Platform::Own(SDL_CreateSoftwareRenderer(surface_.get()), "renderer")),
          renderer_(*software_, exact) {}

    void DrawWhole(const DrawList& list) {
        renderer_.Survey(list, marks_);
        renderer_.Draw(list);
    }
    /// The pixels redrawn.
    long long DrawChanges(const DrawList& list) {
        std::vector<Platform::Mark> next;
        renderer_.Survey(list, next);
        const auto regions = Platform::ChangedRegions(marks_, next, {0, 0, surface_->w, surface_->h});
        renderer_.Draw(list, next, regions);
        // The old marks are replaced only after the regions have been worked out from them.
        marks_ = std::move(next);
        long long pixels = 0;
        // Widening the first factor makes the product long long too.
        for (const SDL_Rect& region : regions) pixels += static_cast<long long>(region.w) * region.h;
        return pixels;
    }
    Texture Pixels() { return Platform::ToTexture(*surface_); }

private:
    Platform::SdlPtr<SDL_Surface> surface_;
    Platform::SdlPtr<SDL_Renderer> software_;
    Platform::Renderer renderer_;
    std::vector<Platform::Mark> marks_;
};

}  // namespace Quorvel::Testing
