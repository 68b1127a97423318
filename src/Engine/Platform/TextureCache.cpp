#include "Engine/Platform/TextureCache.h"

#include "Engine/Platform/Resample.h"

namespace Quorvel::Platform {
namespace {

constexpr int MaxIdleFrames = 60;
constexpr int MaxEnlargedEdge = 4096;

int CopyEdge(TextureFilter filter, int texels, int pixels) {
    if (filter == TextureFilter::Bilinear) return std::min(texels, pixels);
    const int nextWholeFactor = (pixels + texels - 1) / texels;
    return texels * std::max(1, std::min(nextWholeFactor, MaxEnlargedEdge / texels));
}

}  // namespace

SdlPtr<SDL_Texture> CreateTexture(SDL_Renderer& renderer, SDL_Point size, SDL_ScaleMode scaling,
                                  SDL_TextureAccess access) {
    auto texture = Own(SDL_CreateTexture(&renderer, SDL_PIXELFORMAT_RGBA32, access, size.x, size.y),
                       "A texture could not be made");
    SDL_SetTextureScaleMode(texture.get(), scaling);
    return texture;
}

TextureCache::Copy TextureCache::Get(const std::shared_ptr<const Texture>& picture, const RectInt& region, int width,
                                     int height) {
    const SDL_Point size{CopyEdge(picture->Filter(), region.width, width),
                         CopyEdge(picture->Filter(), region.height, height)};
    Entry& entry = entries_[{picture.get(), region.x, region.y, region.width, region.height, size.x, size.y}];
    if (entry.revision != picture->Revision()) {
        Refresh(entry, *picture, region, size);
        entry.picture = picture;
        entry.revision = picture->Revision();
    }
    entry.idleFrames = 0;
    return {(entry.enlarged ? entry.enlarged : entry.uploaded).get(), entry.opaque};
}

void TextureCache::Refresh(Entry& entry, const Texture& picture, const RectInt& region, SDL_Point size) {
    const SDL_Point uploadedSize{std::min(size.x, region.width), std::min(size.y, region.height)};
    const bool enlarges = size.x > region.width || size.y > region.height;
    std::vector<Color32> pixels = Shrink(picture, region, uploadedSize.x, uploadedSize.y);
    entry.opaque = std::ranges::all_of(pixels, [](Color32 pixel) { return pixel.a == 255; });
    if (!entry.opaque) BleedIntoClearPixels(pixels, uploadedSize.x);

    if (!entry.uploaded)
        entry.uploaded = CreateTexture(renderer_, uploadedSize, enlarges ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    SDL_UpdateTexture(entry.uploaded.get(), nullptr, pixels.data(), uploadedSize.x * static_cast<int>(sizeof(Color32)));
    if (enlarges) Enlarge(entry, size);
}

void TextureCache::Enlarge(Entry& entry, SDL_Point size) {
    if (!entry.enlarged) entry.enlarged = CreateTexture(renderer_, size, SDL_ScaleModeLinear, SDL_TEXTUREACCESS_TARGET);
    SDL_SetTextureBlendMode(entry.uploaded.get(), SDL_BLENDMODE_NONE);
    SDL_SetRenderTarget(&renderer_, entry.enlarged.get());
    SDL_RenderCopy(&renderer_, entry.uploaded.get(), nullptr, nullptr);
    SDL_SetRenderTarget(&renderer_, nullptr);
}

void TextureCache::EndFrame() {
    for (auto& [key, entry] : entries_) ++entry.idleFrames;
    std::erase_if(entries_, [](const auto& item) {
        return item.second.picture.expired() || item.second.idleFrames > MaxIdleFrames;
    });
}

}  // namespace Quorvel::Platform
