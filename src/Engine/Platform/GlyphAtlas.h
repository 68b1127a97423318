#pragma once

#include <map>
#include <tuple>

#include "Engine/Platform/FontFace.h"
#include "Engine/Platform/Sdl.h"

namespace Quorvel::Platform {

/// One white texture of the glyphs drawn lately, each at the very size it has on the screen. When it is full it
/// starts afresh, so a glyph's place is good only until the next is asked for.
class GlyphAtlas {
public:
    /// Sizes and pen positions are counted in this many steps to a pixel.
    static constexpr int Steps = 4;

    struct Glyph {
        SDL_Rect place{};    ///< In the texture; empty for a glyph without ink.
        SDL_Point offset{};  ///< From the pen's pixel to its top-left corner, y downwards.
    };

    explicit GlyphAtlas(SDL_Renderer& renderer);

    SDL_Texture& Page() const { return *page_; }
    /// The face must outlive the atlas. `shift` is the pen's place within its pixel.
    Glyph Get(const FontFace& face, char32_t character, int size, int shift);

private:
    SDL_Rect Reserve(int width, int height);

    SdlPtr<SDL_Texture> page_;
    std::map<std::tuple<const FontFace*, char32_t, int, int>, Glyph> glyphs_;
    SDL_Rect shelf_{};  // The filled part of the lowest row of glyphs.
};

}  // namespace Quorvel::Platform
