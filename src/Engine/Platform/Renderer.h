#pragma once

#include <span>
#include <vector>

#include "Engine/Platform/GlyphAtlas.h"
#include "Engine/Platform/TextureCache.h"
#include "Engine/Ui/DrawList.h"

namespace Quorvel::Platform {

/// What one item of a draw list leaves on the screen, at the precision it is drawn with: whole pixels and 8-bit
/// colour. Two marks that look the same leave the same pixels, and none outside their bounds.
struct Mark {
    std::size_t item = 0;  ///< Its place in the list, which is no part of its look.
    SDL_Rect bounds{};     ///< On the screen, y downwards.
    /// Stretched as it is drawn, or turned: only when drawn whole does it come out the same each time.
    bool drawnWhole = false;

    SDL_Rect box{};
    SDL_RendererFlip flip = SDL_FLIP_NONE;
    double clockwiseDegrees = 0;
    Color32 tint;
    std::uint64_t pictureRevision = 0;  ///< Revisions are never reused, so this names the pixels.
    RectInt region;
    std::shared_ptr<const TextLayout> layout;
    Vec2 origin{}, right{}, down{};

    /// Of a picture that was remade in part since the revision named: the parts of `box` that changed. Good until
    /// the next survey.
    std::uint64_t changedSince = 0;
    std::span<const SDL_Rect> changed;

    bool LooksLike(const Mark& other) const;
    /// The same but for the picture's revision.
    bool SamePlace(const Mark& other) const;
};

/// Draws a draw list with any SDL renderer. Every edge is put on a whole pixel and every picture is prepared for its
/// size, so the slices of a panel meet without seams, and a graphics card and the software renderer agree.
class Renderer {
public:
    /// With `exactCopies`, pictures that are not turned are prepared at the very size they are drawn at, as
    /// `TextureCache` says, and mirrored ones as they are shown. Of such a picture larger than the screen, mirrored or
    /// not, only the part on the screen is then prepared. A turned picture is stretched as it is drawn.
    explicit Renderer(SDL_Renderer& target, bool exactCopies = false);

    void Draw(const DrawList& list);
    /// Redraws only `regions` of what is on the target, from marks that `Survey` made of `list`.
    void Draw(const DrawList& list, std::span<const Mark> marks, std::span<const SDL_Rect> regions);
    /// Fills `marks` with those of the items that are seen, in their order; what lies off the screen has none.
    void Survey(const DrawList& list, std::vector<Mark>& marks);

private:
    /// Reads the height of the draw list's screen and the size of the target.
    void Begin(const DrawList& list);
    /// The last item that hides all before it, being opaque, not turned (though it may be mirrored) and over the whole
    /// screen; else the first.
    std::size_t FirstSeen(const DrawList& list);
    std::optional<Mark> MarkOf(const DrawQuad& quad);
    std::optional<Mark> MarkOf(const DrawText& text);
    /// Makes what the item draws with ready, so that drawing it changes no texture.
    void Prepare(const DrawQuad& quad);
    void Prepare(const DrawText& text);
    void DrawItem(const DrawQuad& quad);
    void DrawItem(const DrawText& text);
    /// Calls `visit(glyph, pen)` for each glyph with ink, the pen in whole pixels from the top left.
    template <class Visit>
    void ForEachGlyph(const DrawText& text, Visit visit);

    SDL_Renderer& target_;
    bool exactCopies_;
    TextureCache textures_;
    GlyphAtlas glyphs_;
    std::shared_ptr<const Texture> white_;
    float screenHeight_ = 0;  ///< The draw list's, which turns its y upwards into the target's downwards.
    SDL_Rect screen_{};       ///< The target's.
};

}  // namespace Quorvel::Platform
