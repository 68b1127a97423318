#pragma once

#include "Engine/Platform/GlyphAtlas.h"
#include "Engine/Platform/TextureCache.h"
#include "Engine/Ui/DrawList.h"

namespace Quorvel::Platform {

/// Draws a draw list with any SDL renderer. Every edge is put on a whole pixel and every picture is prepared for its
/// size, so the slices of a panel meet without seams, and a graphics card and the software renderer agree.
class Renderer {
public:
    explicit Renderer(SDL_Renderer& target);

    void Draw(const DrawList& list);

private:
    /// The last item that hides all before it, being opaque, upright and over the whole screen; else the first.
    std::size_t FirstSeen(const DrawList& list);
    /// Makes what the item draws with ready, so that drawing it changes no texture.
    void Prepare(const DrawQuad& quad);
    void Prepare(const DrawText& text);
    void DrawItem(const DrawQuad& quad);
    void DrawItem(const DrawText& text);
    /// Calls `visit(glyph, pen)` for each glyph with ink, the pen in whole pixels from the top left.
    template <class Visit>
    void ForEachGlyph(const DrawText& text, Visit visit);

    SDL_Renderer& target_;
    TextureCache textures_;
    GlyphAtlas glyphs_;
    std::shared_ptr<const Texture> white_;
    float screenHeight_ = 0;
};

}  // namespace Quorvel::Platform
