#include "Engine/Platform/GlyphAtlas.h"

#include "Engine/Platform/TextureCache.h"

namespace Quorvel::Platform {
namespace {

constexpr int PageEdge = 1024;

/// Blending ignores the screen's gamma, which thins light letters on a dark ground. This gives their weight back.
Color32 Ink(std::uint8_t coverage) {
    return Color::White().WithAlpha(std::pow(static_cast<float>(coverage) / 255, 0.82f)).ToColor32();
}

}  // namespace

GlyphAtlas::GlyphAtlas(SDL_Renderer& renderer)
    : page_(CreateTexture(renderer, {PageEdge, PageEdge}, SDL_ScaleModeNearest)) {
    SDL_SetTextureBlendMode(page_.get(), SDL_BLENDMODE_BLEND);
}

GlyphAtlas::Glyph GlyphAtlas::Get(const FontFace& face, char32_t character, int size, int shift) {
    const auto key = std::tuple(&face, character, size, shift);
    if (const auto known = glyphs_.find(key); known != glyphs_.end()) return known->second;

    const GlyphBitmap bitmap =
        face.Rasterize(character, static_cast<float>(size) / Steps, static_cast<float>(shift) / Steps);
    Glyph glyph{{}, {bitmap.left, -bitmap.top}};
    if (!bitmap.coverage.empty() && std::max(bitmap.width, bitmap.height) <= PageEdge) {
        std::vector<Color32> pixels(bitmap.coverage.size());
        std::ranges::transform(bitmap.coverage, pixels.begin(), Ink);
        glyph.place = Reserve(bitmap.width, bitmap.height);
        SDL_UpdateTexture(page_.get(), &glyph.place, pixels.data(), bitmap.width * static_cast<int>(sizeof(Color32)));
    }
    return glyphs_[key] = glyph;
}

SDL_Rect GlyphAtlas::Reserve(int width, int height) {
    if (shelf_.w + width > PageEdge) shelf_ = {0, shelf_.y + shelf_.h, 0, 0};
    if (shelf_.y + height > PageEdge) {
        // SDL finishes the drawing that waits on a texture before it changes it, so this is safe within a frame.
        glyphs_.clear();
        shelf_ = {};
    }
    const SDL_Rect place{shelf_.w, shelf_.y, width, height};
    shelf_.w += width;
    shelf_.h = std::max(shelf_.h, height);
    return place;
}

}  // namespace Quorvel::Platform
