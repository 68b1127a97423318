/*
 * Keeps textures ready for drawing parts of pictures at given sizes, and remakes them when a
 * picture's revision changes. `Get` finds or makes the entry and takes one of two ways: an exact
 * copy is stretched on the processor and rewritten only where its texels changed, while any other
 * is shrunk, uploaded and, if need be, enlarged by the renderer into a second texture. `EndFrame`
 * drops entries left unused or whose picture is gone, so the textures handed out belong to the
 * cache and must not be kept.
 */
#include "Engine/Platform/TextureCache.h"

#include "Engine/Platform/Resample.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

namespace Quorvel::Platform {
namespace {

constexpr int MaxIdleFrames = 60;
constexpr int MaxEnlargedEdge = 4096;
// Texels are compared in squares of this size, and what changed is remade square by square.
constexpr int ChangeTile = 16;
// Past this many changed runs of squares, the copy is remade whole.
constexpr std::size_t MostChanges = 256;

// Rounds up, so that the filter afterwards only ever brings the repeats down, unless the cap
// applies: 16 texels on 40 pixels give 3, for 48 repeats. 1000 texels on 5000 pixels would give 5,
// but the cap lowers it to 4. The outer maximum keeps the factor at 1 for pictures already larger
// than the cap.
int WholeFactor(TextureFilter filter, int texels, int pixels) {
    if (filter == TextureFilter::Bilinear) return 1;
    const int nextWholeFactor = (pixels + texels - 1) / texels;
    return std::max(1, std::min(nextWholeFactor, MaxEnlargedEdge / texels));
}

// A bilinear copy is never larger than its source, as the filter enlarges it while drawing. With
// any other filter it is never smaller than its source.
int CopyEdge(TextureFilter filter, int texels, int pixels) {
    if (filter == TextureFilter::Bilinear) return std::min(texels, pixels);
    return texels * WholeFactor(filter, texels, pixels);
}

/// The texels that differ, as rows of whole squares, with what each reaches in the copy.
std::vector<SDL_Rect> ChangedParts(std::span<const Color32> before, std::span<const Color32> after, StretchAxis across,
                                   StretchAxis down) {
    // Both spans must hold the same number of texels, laid out in rows of this width.
    const int width = across.texels;
    const auto differs = [&](int column, int row) {
        for (int y = row; y < std::min(row + ChangeTile, down.texels); ++y) {
            const std::size_t start = static_cast<std::size_t>(y) * width + column;
            const std::size_t count = std::min(ChangeTile, width - column);
            if (!std::equal(&before[start], &before[start] + count, &after[start])) return true;
        }
        return false;
    };
    // A texel reaches the pixels whose filter takes it, with one to spare each way for rounding.
    const auto reach = [](StretchAxis axis, int begin, int end) {
        // With 32 texels, factor 3 and 80 pixels the scale is 80/96. Texels 0 to 15 end before
        // repeat 48 and reach pixels 0 to 41, while texels 16 to 31 reach from pixel 38 on, so
        // neighbouring parts may overlap.
        const double scale = static_cast<double>(axis.pixels) / (axis.texels * axis.factor);
        const int low = static_cast<int>(std::floor((FirstRepeatOf(axis, begin) - 1) * scale)) - 1;
        const int high = static_cast<int>(std::ceil((FirstRepeatOf(axis, end) + 1) * scale)) + 1;
        return std::pair(std::max(low, 0), std::min(high, axis.pixels));
    };

    std::vector<SDL_Rect> parts;
    for (int row = 0; row < down.texels; row += ChangeTile) {
        for (int column = 0; column < width; column += ChangeTile) {
            if (!differs(column, row)) continue;
            int end = column + ChangeTile;
            while (end < width && differs(end, row)) end += ChangeTile;
            const auto [left, right] = reach(across, column, std::min(end, width));
            const auto [top, bottom] = reach(down, row, std::min(row + ChangeTile, down.texels));
            parts.push_back({left, top, right - left, bottom - top});
            // The square at `end` was just found unchanged, or lies past the edge, so the loop's
            // own step may pass over it.
            column = end;
        }
    }
    return parts;
}

/// Mirrors in place `size` pixels in rows `stride` apart.
void Mirror(Color32* pixels, int stride, SDL_Point size, SDL_RendererFlip flip) {
    const auto row = [&](int y) { return pixels + static_cast<std::ptrdiff_t>(y) * stride; };
    if ((flip & SDL_FLIP_HORIZONTAL) != 0) {
        for (int y = 0; y < size.y; ++y) std::reverse(row(y), row(y) + size.x);
    }
    if ((flip & SDL_FLIP_VERTICAL) != 0) {
        // The middle row of an odd height needs no swap.
        for (int y = 0; y < size.y / 2; ++y) std::swap_ranges(row(y), row(y) + size.x, row(size.y - 1 - y));
    }
}

/// The software renderer stretches a mirrored picture into a surface of its own before it mirrors it, and that
/// surface holds its pixels as ARGB8888, from which blending rounds otherwise than from a copy's own layout. An exact
/// copy of such a picture is kept in the same layout, so that a translucent one blends the same.
SDL_PixelFormatEnum LayoutOf(StretchAxis across, StretchAxis down, SDL_RendererFlip flip) {
    // When the repeats already match the pixels, as with 16 texels at factor 3 on 48 pixels,
    // nothing is stretched and the plain layout stays.
    const bool stretched = across.texels * across.factor != across.pixels || down.texels * down.factor != down.pixels;
    return flip != SDL_FLIP_NONE && stretched ? SDL_PIXELFORMAT_ARGB8888 : SDL_PIXELFORMAT_RGBA32;
}

/// Rewrites in place `size` pixels in rows `stride` apart as ARGB8888.
void ToArgb(Color32* pixels, int stride, SDL_Point size) {
    for (int y = 0; y < size.y; ++y) {
        for (Color32& pixel : std::span(pixels + static_cast<std::ptrdiff_t>(y) * stride, size.x)) {
            // ARGB8888 is defined by the value of a 32-bit number, not by byte order, so the
            // number is packed first and its bytes are then taken as the machine stores them.
            const std::uint32_t packed = std::uint32_t{pixel.a} << 24 | std::uint32_t{pixel.r} << 16 |
                                         std::uint32_t{pixel.g} << 8 | std::uint32_t{pixel.b};
            std::array<std::uint8_t, 4> bytes{};
            std::memcpy(bytes.data(), &packed, bytes.size());
            pixel = {bytes[0], bytes[1], bytes[2], bytes[3]};
        }
    }
}

}  // namespace

// Takes `part` relative to the unmirrored box. In a box 10 wide at x 100, a part at 2 that is 3
// wide lands at 105 when mirrored across, since 10 - 2 - 3 = 5.
SDL_Rect ShownAt(const SDL_Rect& part, const SDL_Rect& box, SDL_RendererFlip flip) {
    SDL_Rect shown = part;
    if ((flip & SDL_FLIP_HORIZONTAL) != 0) shown.x = box.w - part.x - part.w;
    if ((flip & SDL_FLIP_VERTICAL) != 0) shown.y = box.h - part.y - part.h;
    return {box.x + shown.x, box.y + shown.y, shown.w, shown.h};
}

SdlPtr<SDL_Texture> CreateTexture(SDL_Renderer& renderer, SDL_Point size, SDL_ScaleMode scaling,
                                  SDL_TextureAccess access, SDL_PixelFormatEnum layout) {
    auto texture = Own(SDL_CreateTexture(&renderer, layout, access, size.x, size.y), "A texture could not be made");
    SDL_SetTextureScaleMode(texture.get(), scaling);
    return texture;
}

TextureCache::TextureCache(SDL_Renderer& renderer) : renderer_(renderer) {
    if (SDL_RendererInfo info{}; SDL_GetRendererInfo(&renderer, &info) == 0)
        largestTexture_ = {info.max_texture_width, info.max_texture_height};
}

TextureCache::Copy TextureCache::Get(const std::shared_ptr<const Texture>& picture, const RectInt& region, int width,
                                     int height, bool exact, std::optional<SDL_Rect> part, SDL_RendererFlip flip) {
    SDL_Rect kept = part.value_or(SDL_Rect{0, 0, width, height});
    // A limit of zero or less counts as no limit.
    const auto fits = [](int edge, int largest) { return largest <= 0 || edge <= largest; };
    exact = exact && fits(kept.w, largestTexture_.x) && fits(kept.h, largestTexture_.y);
    // An inexact copy covers the whole region and is never mirrored, so its entry serves either
    // way round.
    if (!exact) {
        kept = {0, 0, width, height};
        flip = SDL_FLIP_NONE;
    }
    const SDL_Point size = exact ? SDL_Point{width, height}
                                 : SDL_Point{CopyEdge(picture->Filter(), region.width, width),
                                             CopyEdge(picture->Filter(), region.height, height)};
    // The key holds the copy's size, not the drawn one, unless exact: 16 texels without bilinear
    // filtering share one entry from 33 to 48 pixels. The kept part is not in the key, so when it
    // moves, the same entry is rewritten.
    Entry& entry = entries_[{picture.get(), picture->Filter(), region.x, region.y, region.width, region.height, size.x,
                             size.y, exact, flip}];
    // A new entry has no revision yet, which differs from any, so it is filled here.
    if (entry.revision != picture->Revision() || (exact && !SDL_RectEquals(&entry.part, &kept))) {
        exact ? RefreshExactly(entry, *picture, region, size, kept, flip) : Refresh(entry, *picture, region, size);
        entry.picture = picture;
        // Set only after the refresh, which still needs the former revision to say since when the
        // parts changed.
        entry.revision = picture->Revision();
    }
    entry.idleFrames = 0;
    Copy copy{(entry.enlarged ? entry.enlarged : entry.uploaded).get(), entry.opaque, entry.changedSince, entry.changed,
              kept};
    copy.mirrored = flip != SDL_FLIP_NONE;
    return copy;
}

void TextureCache::RefreshExactly(Entry& entry, const Texture& picture, const RectInt& region, SDL_Point size,
                                  const SDL_Rect& part, SDL_RendererFlip flip) {
    // The same steps as a copy that is stretched as it is drawn: brought down to the size shown, or repeated a whole
    // number of times and then filtered, here all at once.
    const StretchAxis across{std::min(CopyEdge(picture.Filter(), region.width, size.x), region.width),
                             WholeFactor(picture.Filter(), region.width, size.x), size.x};
    // A bilinear 100 texels on 40 pixels are averaged to 40 at factor 1, which the stretch then
    // copies unchanged. With another filter, 16 texels on 40 pixels stay 16 at factor 3, and their
    // 48 repeats are filtered down.
    const StretchAxis down{std::min(CopyEdge(picture.Filter(), region.height, size.y), region.height),
                           WholeFactor(picture.Filter(), region.height, size.y), size.y};
    std::vector<Color32> texels = Shrink(picture, region, across.texels, down.texels);
    entry.opaque = std::ranges::all_of(texels, [](Color32 texel) { return texel.a == 255; });
    if (!entry.opaque) BleedIntoClearPixels(texels, across.texels);

    const bool samePart = SDL_RectEquals(&entry.part, &part);
    // The old texels tell what changed only if the texture still shows the same part, made from as
    // many texels.
    const bool remade = entry.revision && samePart && entry.texels.size() == texels.size();
    entry.changed.clear();
    if (remade) {
        for (SDL_Rect changed : ChangedParts(entry.texels, texels, across, down)) {
            if (SDL_IntersectRect(&changed, &part, &changed)) entry.changed.push_back(changed);
        }
    }
    // Zero means the whole part was rewritten. If the picture changed elsewhere, the former
    // revision stands here with an empty list, and nothing is uploaded.
    entry.changedSince = remade && entry.changed.size() <= MostChanges ? *entry.revision : 0;
    if (!entry.changedSince) entry.changed = {part};
    entry.texels = std::move(texels);

    const SDL_PixelFormatEnum layout = LayoutOf(across, down, flip);
    // The layout needs no check, since it follows from the entry's key. A new texture is always
    // filled completely: it is made on first use or when the part's size changes, and both rule
    // out a partial update.
    if (!entry.uploaded || entry.part.w != part.w || entry.part.h != part.h) {
        entry.uploaded =
            CreateTexture(renderer_, {part.w, part.h}, SDL_ScaleModeNearest, SDL_TEXTUREACCESS_STREAMING, layout);
    }
    entry.part = part;
    // Each part is written whole where it lies in the copy, mirrored as the copy is, which leaves the rest as it was.
    for (const SDL_Rect& changed : entry.changed) {
        // In an unmirrored part 100 wide, a change at 10 that is 20 wide is locked at 70 when
        // mirrored across. The stretch still works from the unmirrored place, and `Mirror` then
        // turns the pixels within the locked area.
        const SDL_Rect inCopy =
            ShownAt({changed.x - part.x, changed.y - part.y, changed.w, changed.h}, {0, 0, part.w, part.h}, flip);
        void* pixels = nullptr;
        int pitch = 0;
        // Locked pixels need not hold the texture's old contents, so every one of them has to be
        // written.
        if (SDL_LockTexture(entry.uploaded.get(), &inCopy, &pixels, &pitch) != 0)
            ThrowSdlError("A texture could not be made");
        const int stride = pitch / static_cast<int>(sizeof(Color32));
        Stretch(entry.texels, across, down, {changed.x, changed.y, changed.w, changed.h}, static_cast<Color32*>(pixels),
                stride);
        Mirror(static_cast<Color32*>(pixels), stride, {changed.w, changed.h}, flip);
        // Comes last, because the stretch writes its pixels in the order of `Color32`.
        if (layout == SDL_PIXELFORMAT_ARGB8888) ToArgb(static_cast<Color32*>(pixels), stride, {changed.w, changed.h});
        SDL_UnlockTexture(entry.uploaded.get());
    }
}

void TextureCache::Refresh(Entry& entry, const Texture& picture, const RectInt& region, SDL_Point size) {
    // Only the smaller of the two sizes is uploaded; the renderer does any repeating. The size is
    // part of the key, so an entry's textures can be refilled without being made anew.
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
    // Without blending, the copy replaces colour and alpha alike, so nothing of an earlier
    // revision shows through clear texels.
    SDL_SetTextureBlendMode(entry.uploaded.get(), SDL_BLENDMODE_NONE);
    SDL_SetRenderTarget(&renderer_, entry.enlarged.get());
    SDL_RenderCopy(&renderer_, entry.uploaded.get(), nullptr, nullptr);
    // Goes back to the default target, whichever was set before.
    SDL_SetRenderTarget(&renderer_, nullptr);
}

void TextureCache::EndFrame() {
    // Use sets the count to 0, so an entry goes at the end of the 60th frame in a row without it.
    for (auto& [key, entry] : entries_) ++entry.idleFrames;
    std::erase_if(entries_, [](const auto& item) {
        return item.second.picture.expired() || item.second.idleFrames > MaxIdleFrames;
    });
}

}  // namespace Quorvel::Platform
