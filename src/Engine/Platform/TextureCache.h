#pragma once

#include <map>
#include <memory>
#include <optional>
#include <span>
#include <tuple>
#include <vector>

#include "Base/Geometry.h"
#include "Base/Texture.h"
#include "Engine/Platform/Sdl.h"

namespace Quorvel::Platform {

/// The renderer's copies of the game's textures. Each region gets a copy of its own, so that filtering never reads
/// its neighbours, and at a size from which one bilinear pass looks right:
/// a smooth picture shown small is averaged down to its exact size, and pixel art is first enlarged by the next whole
/// factor, which keeps its pixels square, even and crisp at any scale.
class TextureCache {
public:
    struct Copy {
        SDL_Texture* texture = nullptr;
        bool opaque = false;
        /// The picture's revision that the copy was last made from, and the parts of the copy that changed since,
        /// when it was remade in part. Without a revision, all of it may have changed.
        std::uint64_t changedSince = 0;
        std::span<const SDL_Rect> changed;
        /// Where the texture goes, in pixels of the whole from its top left: all of it, but for an exact copy asked
        /// for a part alone. What changed lies within it.
        SDL_Rect part{};
        /// Laid out as it is shown, mirrored already, so that it is drawn without mirroring.
        bool mirrored = false;
    };

    explicit TextureCache(SDL_Renderer& renderer);

    /// The copy to stretch over that many pixels; good until the frame ends. An `exact` copy has that very size where
    /// the renderer can hold a texture of it, so that any part of it can be drawn alone, and a change to part of the
    /// picture remakes only that part. It can also hold one `part` of that size alone (not empty, and within it), for
    /// a picture that reaches far beyond the screen; asked for another part, it is made anew. An exact copy of a
    /// picture drawn mirrored as `flip` says is kept mirrored, since the software renderer mirrors all of a texture
    /// each time it draws any of it.
    Copy Get(const std::shared_ptr<const Texture>& picture, const RectInt& region, int width, int height,
             bool exact = false, std::optional<SDL_Rect> part = std::nullopt, SDL_RendererFlip flip = SDL_FLIP_NONE);
    /// Frees the copies of pictures that are gone or have not been shown for a while.
    void EndFrame();

private:
    // The picture and its filter, the region, the size, whether the copy is exact, and how an exact one is mirrored:
    // an exact copy and one to be stretched may have the same size, yet are made differently and kept in textures of
    // different kinds. A change of filter alone leaves the texels as they were, which is all that a copy remade in
    // part compares.
    using Key = std::tuple<const Texture*, TextureFilter, int, int, int, int, int, int, bool, int>;

    struct Entry {
        std::weak_ptr<const Texture> picture;
        std::optional<std::uint64_t> revision;
        SdlPtr<SDL_Texture> uploaded;
        SdlPtr<SDL_Texture> enlarged;
        bool opaque = false;
        int idleFrames = 0;
        // Of an exact copy only: the part it holds, the texels it is made from, and what changed in it.
        SDL_Rect part{};
        std::vector<Color32> texels;
        std::uint64_t changedSince = 0;
        std::vector<SDL_Rect> changed;
    };

    void Refresh(Entry& entry, const Texture& picture, const RectInt& region, SDL_Point size);
    void RefreshExactly(Entry& entry, const Texture& picture, const RectInt& region, SDL_Point size,
                        const SDL_Rect& part, SDL_RendererFlip flip);
    void Enlarge(Entry& entry, SDL_Point size);

    SDL_Renderer& renderer_;
    SDL_Point largestTexture_{};  ///< Either edge 0 when the renderer sets no limit.
    std::map<Key, Entry> entries_;
};

/// Where a part of a picture's box, in pixels from the box's top left, lies on the screen when the picture is drawn
/// mirrored as `flip` says. Mirroring twice gives back the first, so in a box at 0,0 this also finds which part of
/// the picture a place on the screen shows.
SDL_Rect ShownAt(const SDL_Rect& part, const SDL_Rect& box, SDL_RendererFlip flip);

/// A texture with undefined contents, RGBA unless another `layout` is asked for.
SdlPtr<SDL_Texture> CreateTexture(SDL_Renderer& renderer, SDL_Point size, SDL_ScaleMode scaling,
                                  SDL_TextureAccess access = SDL_TEXTUREACCESS_STATIC,
                                  SDL_PixelFormatEnum layout = SDL_PIXELFORMAT_RGBA32);

}  // namespace Quorvel::Platform
