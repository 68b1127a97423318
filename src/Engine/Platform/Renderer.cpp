/*
 * Draws a list of quads and texts with an SDL renderer, either whole or only in given regions.
 * Each quad goes through `Plan`, which settles its box, tint and texels, and then `CopyFor`, which
 * gets its texture from the cache; texts go glyph by glyph through the atlas. `Survey` runs the
 * same steps without drawing and records a mark for each item on the screen, by which two frames
 * can be compared and the regional `Draw` can choose what to repeat. Positions arrive with y
 * upwards and are turned over here, so `Begin` must set the screen's height before anything else.
 */
#include "Engine/Platform/Renderer.h"

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include <ranges>
#include <span>

#include "Engine/Platform/FontStack.h"

namespace Quorvel::Platform {
namespace {

// Positions are held within this distance, so that turning them into `int` cannot overflow.
constexpr float FarOffScreen = 1 << 15;

/// The bias makes two slices agree on an edge that lies, but for a rounding error, halfway across a pixel.
int Snap(float position) {
    // A NaN would pass through the clamp, and turning it into an `int` is undefined. As for the
    // bias, 10.499 and 10.501 both give 11, where plain rounding would part them.
    if (std::isnan(position)) return 0;
    return static_cast<int>(std::floor(std::clamp(position, -FarOffScreen, FarOffScreen) + 0.503f));
}

/// A quad in SDL's terms: an upright box with y downwards, mirrored and then turned about its centre.
struct Box {
    SDL_Rect pixels{};
    SDL_RendererFlip flip = SDL_FLIP_NONE;
    double clockwiseDegrees = 0;
    float coverage = 1;  ///< Below 1 for a hairline that was widened to a pixel.
};

/// A quad as it is drawn: a plain fill when it has no picture.
struct Stroke {
    Box box;
    Color32 tint;
    // Points at the quad's own pointer or at the renderer's white picture, so a stroke must not
    // outlive either.
    const std::shared_ptr<const Texture>* picture = nullptr;
    RectInt region;
};

Box ToBox(const DrawQuad& quad, float screenHeight) {
    // Corner 1 lies up from corner 0 and corner 3 across from it; corner 2 is opposite.
    const Vec2 across = quad.corners[3] - quad.corners[0];
    const Vec2 up = quad.corners[1] - quad.corners[0];
    const Vec2 middle = (quad.corners[0] + quad.corners[2]) * 0.5f;
    const Vec2 centre{middle.x, screenHeight - middle.y};
    const Vec2 size{glm::length(across), glm::length(up)};

    Box box;
    // A quad turned by exactly half a circle also counts as upright: it becomes a flip both ways,
    // and so keeps its exact copy and plain fill.
    if (across.y == 0 && up.x == 0) {
        box.flip = static_cast<SDL_RendererFlip>((across.x < 0 ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE) |
                                                 (up.y < 0 ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE));
    } else {
        // The angle is measured with y upwards, where it grows anticlockwise, while SDL turns
        // clockwise. It follows the `across` edge, so a mirrored quad, whose `up` lies on the
        // other side of that edge, needs only a vertical flip.
        box.clockwiseDegrees = -glm::degrees(std::atan2(across.y, across.x));
        if (across.x * up.y < across.y * up.x) box.flip = SDL_FLIP_VERTICAL;
    }

    const Vec2 low = centre - size * 0.5f;
    const Vec2 high = centre + size * 0.5f;
    // The size is the difference of the snapped edges, not a rounded size, so neighbours meet
    // without a gap. Slices from 0 to 10.4 and from 10.4 to 20.8 become 10 and 11 pixels wide and
    // share the edge at 10.
    box.pixels = {Snap(low.x), Snap(low.y), Snap(high.x) - Snap(low.x), Snap(high.y) - Snap(low.y)};
    if (!quad.texture) {
        box.coverage = Clamp01(size.x) * Clamp01(size.y);
        box.pixels.w = std::max(box.pixels.w, 1);
        box.pixels.h = std::max(box.pixels.h, 1);
    }
    return box;
}

RectInt ToTexels(const Rect& uv, const Texture& picture) {
    // Fractions outside 0 to 1 are cut off, so the region stays within the picture. From 0.25 to
    // 0.75 of 64 texels is 16 to 48.
    const auto edge = [](float fraction, int texels) {
        return RoundToInt(Clamp01(fraction) * static_cast<float>(texels));
    };
    return RectInt::FromEdges(edge(uv.x, picture.Width()), edge(uv.y, picture.Height()),
                              edge(uv.XMax(), picture.Width()), edge(uv.YMax(), picture.Height()));
}

void SetTint(SDL_Texture& texture, Color32 tint) {
    SDL_SetTextureColorMod(&texture, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(&texture, tint.a);
}

std::shared_ptr<const Texture> MakeWhite() {
    constexpr int edge = 2;  // The software renderer's filter needs two texels each way.
    const auto white = std::make_shared<Texture>(edge, edge);
    std::ranges::fill(white->EditPixels(), Color32::Hex(0xFFFFFF));
    return white;
}

std::optional<Stroke> Plan(const DrawQuad& quad, float screenHeight, const std::shared_ptr<const Texture>& white) {
    Stroke stroke{ToBox(quad, screenHeight)};
    stroke.tint = quad.color.WithAlpha(quad.color.a * stroke.box.coverage).ToColor32();
    // The tint is tested after it is rounded to eight bits, so a colour too faint to show is
    // dropped as well.
    if (stroke.tint.a == 0 || SDL_RectEmpty(&stroke.box.pixels)) return std::nullopt;
    // SDL fills only upright rectangles. A turned fill therefore goes on as a picture, the white
    // one, which the tint colours.
    if (!quad.texture && stroke.box.clockwiseDegrees == 0) return stroke;

    stroke.picture = quad.texture ? &quad.texture : &white;
    stroke.region = ToTexels(quad.texture ? quad.uv : Rect{0, 0, 1, 1}, **stroke.picture);
    if (stroke.region.IsEmpty()) return std::nullopt;
    return stroke;
}

/// An exact copy of a turned picture would be turned from fewer texels, and look coarser. Of one not turned that is
/// larger than the screen, only the part on the screen is kept, and nothing when none of it is there.
std::optional<TextureCache::Copy> CopyFor(TextureCache& textures, const Stroke& stroke, bool exact,
                                          const SDL_Rect& screen) {
    const Box& box = stroke.box;
    exact = exact && box.clockwiseDegrees == 0;
    std::optional<SDL_Rect> part;
    if (exact && (box.pixels.w > screen.w || box.pixels.h > screen.h)) {
        SDL_Rect shown{};
        if (!SDL_IntersectRect(&box.pixels, &screen, &shown)) return std::nullopt;
        // The part is counted from the box's corner, not the screen's: a box 3,000 pixels wide at
        // x = -500, on a screen 1,920 wide, shows 1,920 pixels from 500 on. The flip is passed
        // along because the box may show its picture mirrored.
        part = ShownAt({shown.x - box.pixels.x, shown.y - box.pixels.y, shown.w, shown.h},
                       {0, 0, box.pixels.w, box.pixels.h}, box.flip);
    }
    return textures.Get(*stroke.picture, stroke.region, box.pixels.w, box.pixels.h, exact, part, box.flip);
}

/// The pixels that a turned quad may touch, with one to spare for filtering.
SDL_Rect TurnedBounds(const DrawQuad& quad, float screenHeight) {
    // The bounds start inside out, so that the first corner sets both ends.
    Vec2 low{FarOffScreen, FarOffScreen};
    Vec2 high = -low;
    for (const Vec2 corner : quad.corners) {
        const Vec2 down{corner.x, screenHeight - corner.y};
        low = glm::min(low, down);
        high = glm::max(high, down);
    }
    const auto edge = [](float position) {
        return static_cast<int>(std::clamp(position, -FarOffScreen, FarOffScreen));
    };
    const int left = edge(std::floor(low.x)) - 1;
    const int top = edge(std::floor(low.y)) - 1;
    return {left, top, edge(std::ceil(high.x)) + 1 - left, edge(std::ceil(high.y)) + 1 - top};
}

void Enclose(SDL_Rect& bounds, const SDL_Rect& more) {
    // An empty rectangle is replaced, not joined, so the bounds do not stretch to the corner of
    // the screen where it starts.
    if (SDL_RectEmpty(&bounds)) {
        bounds = more;
    } else {
        SDL_UnionRect(&bounds, &more, &bounds);
    }
}

bool Meets(const Mark& mark, std::span<const SDL_Rect> regions) {
    return std::ranges::any_of(regions,
                               [&](const SDL_Rect& region) { return SDL_HasIntersection(&mark.bounds, &region); });
}

}  // namespace

Renderer::Renderer(SDL_Renderer& target, bool exactCopies)
    : target_(target), exactCopies_(exactCopies), textures_(target), glyphs_(target), white_(MakeWhite()) {
    // Blending is the standing mode that `DrawItem` relies on for fills; the regional `Draw` must
    // restore it after its backgrounds.
    SDL_SetRenderDrawBlendMode(&target_, SDL_BLENDMODE_BLEND);
}

void Renderer::Begin(const DrawList& list) {
    screenHeight_ = list.screenSize.y;
    screen_ = {};
    SDL_GetRendererOutputSize(&target_, &screen_.w, &screen_.h);
}

void Renderer::Draw(const DrawList& list) {
    Begin(list);
    // Changing a texture that this frame has drawn with makes the renderer finish all the drawing so far, which a
    // graphics driver does slowly. So every copy and glyph is made ready before the first stroke.
    const auto seen = std::span(list.items).subspan(FirstSeen(list));
    for (const auto& item : seen) std::visit([this](const auto& shown) { Prepare(shown); }, item);

    const Color32 background = list.background.ToColor32();
    SDL_SetRenderDrawColor(&target_, background.r, background.g, background.b, SDL_ALPHA_OPAQUE);
    // The whole target is cleared even when the first item seen covers it.
    SDL_RenderClear(&target_);
    for (const auto& item : seen) std::visit([this](const auto& shown) { DrawItem(shown); }, item);
    SDL_RenderFlush(&target_);
    textures_.EndFrame();
}

bool Mark::LooksLike(const Mark& other) const {
    // The item's index is not compared, so an item that only moved within the list still looks the
    // same. `SamePlace` also leaves out the picture's revision, which tells a picture with new
    // pixels from one that has moved or changed its tint.
    return pictureRevision == other.pictureRevision && SamePlace(other);
}

bool Mark::SamePlace(const Mark& other) const {
    return SDL_RectEquals(&bounds, &other.bounds) && SDL_RectEquals(&box, &other.box) && flip == other.flip &&
           clockwiseDegrees == other.clockwiseDegrees && tint == other.tint && region == other.region &&
           layout == other.layout && origin == other.origin && right == other.right && down == other.down;
}

void Renderer::Draw(const DrawList& list, std::span<const Mark> marks, std::span<const SDL_Rect> regions) {
    // The marks must come from a `Survey` of this same list, since they refer to its items by
    // index.
    Begin(list);
    const auto redrawn = [&](const Mark& mark) { return Meets(mark, regions); };
    for (const Mark& mark : marks | std::views::filter(redrawn))
        std::visit([this](const auto& shown) { Prepare(shown); }, list.items[mark.item]);

    const Color32 background = list.background.ToColor32();
    for (const SDL_Rect& region : regions) {
        // The clip lets an item be drawn in full while only this region changes. One that spans
        // two regions is drawn once in each, and the order of the marks keeps the stacking.
        SDL_RenderSetClipRect(&target_, &region);
        SDL_SetRenderDrawBlendMode(&target_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(&target_, background.r, background.g, background.b, SDL_ALPHA_OPAQUE);
        SDL_RenderFillRect(&target_, &region);
        SDL_SetRenderDrawBlendMode(&target_, SDL_BLENDMODE_BLEND);
        for (const Mark& mark : marks) {
            if (SDL_HasIntersection(&mark.bounds, &region))
                std::visit([this](const auto& shown) { DrawItem(shown); }, list.items[mark.item]);
        }
    }
    // The clip would otherwise stay on the renderer and confine the next frame to the last region.
    SDL_RenderSetClipRect(&target_, nullptr);
    SDL_RenderFlush(&target_);
    textures_.EndFrame();
}

void Renderer::Survey(const DrawList& list, std::vector<Mark>& marks) {
    Begin(list);
    marks.clear();
    // Items below the first one seen get no mark, as something opaque hides them.
    for (std::size_t item = FirstSeen(list); item < list.items.size(); ++item) {
        std::optional<Mark> mark = std::visit([this](const auto& shown) { return MarkOf(shown); }, list.items[item]);
        // The intersection is written back, so the bounds kept are only the part on the screen,
        // and an item wholly outside is left out.
        if (!mark || !SDL_IntersectRect(&mark->bounds, &screen_, &mark->bounds)) continue;
        mark->item = item;
        marks.push_back(std::move(*mark));
    }
}

std::optional<Mark> Renderer::MarkOf(const DrawQuad& quad) {
    const auto stroke = Plan(quad, screenHeight_, white_);
    if (!stroke) return std::nullopt;
    Mark mark{.box = stroke->box.pixels,
              .flip = stroke->box.flip,
              .clockwiseDegrees = stroke->box.clockwiseDegrees,
              .tint = stroke->tint,
              .region = stroke->region};
    mark.bounds = mark.clockwiseDegrees == 0 ? mark.box : TurnedBounds(quad, screenHeight_);
    mark.drawnWhole = mark.clockwiseDegrees != 0;
    if (stroke->picture) {
        mark.pictureRevision = (*stroke->picture)->Revision();
        const auto copy = CopyFor(textures_, *stroke, exactCopies_, screen_);
        if (!copy) return std::nullopt;
        SDL_Point copySize{};
        SDL_QueryTexture(copy->texture, nullptr, nullptr, &copySize.x, &copySize.y);
        // A copy whose size differs from the part it fills is stretched, so its pixels do not
        // match the screen's one to one. A 64-pixel copy shown 100 pixels wide sets this.
        mark.drawnWhole |= copySize.x != copy->part.w || copySize.y != copy->part.h;
        mark.changedSince = copy->changedSince;
        mark.changed = copy->changed;
    }
    return mark;
}

std::optional<Mark> Renderer::MarkOf(const DrawText& text) {
    Mark mark{.tint = text.color.ToColor32(),
              .layout = text.layout,
              .origin = text.origin,
              .right = text.right,
              .down = text.down};
    // The walk also puts the glyphs into the atlas, as `Prepare` does.
    ForEachGlyph(text, [&](const GlyphAtlas::Glyph& glyph, SDL_Point pen) {
        Enclose(mark.bounds, {pen.x + glyph.offset.x, pen.y + glyph.offset.y, glyph.place.w, glyph.place.h});
    });
    if (SDL_RectEmpty(&mark.bounds) || mark.tint.a == 0) return std::nullopt;
    return mark;
}

std::size_t Renderer::FirstSeen(const DrawList& list) {
    // Searches from the top down for an opaque, upright quad that covers the screen, since nothing
    // below it can show. If item 30 of 50 is one, drawing starts there and skips 30 items. An
    // empty list, or one without such a quad, gives 0.
    for (std::size_t item = list.items.size(); item-- > 0;) {
        const auto* quad = std::get_if<DrawQuad>(&list.items[item]);
        const auto stroke = quad ? Plan(*quad, screenHeight_, white_) : std::nullopt;
        if (!stroke || stroke->tint.a != SDL_ALPHA_OPAQUE || stroke->box.clockwiseDegrees != 0) continue;
        SDL_Rect covered{};
        if (!SDL_IntersectRect(&stroke->box.pixels, &screen_, &covered) || !SDL_RectEquals(&covered, &screen_))
            continue;
        if (!stroke->picture) return item;
        // The copy is asked for last because it may have to be made, and only it can tell whether
        // the picture is opaque.
        if (const auto copy = CopyFor(textures_, *stroke, exactCopies_, screen_); copy && copy->opaque) return item;
    }
    return 0;
}

void Renderer::Prepare(const DrawQuad& quad) {
    // The result is dropped on purpose: the call readies the cache for `DrawItem`, which asks with
    // the same arguments.
    if (const auto stroke = Plan(quad, screenHeight_, white_); stroke && stroke->picture)
        CopyFor(textures_, *stroke, exactCopies_, screen_);
}

void Renderer::DrawItem(const DrawQuad& quad) {
    const auto stroke = Plan(quad, screenHeight_, white_);
    if (!stroke) return;
    const Box& box = stroke->box;
    const Color32 tint = stroke->tint;
    if (!stroke->picture) {
        SDL_SetRenderDrawColor(&target_, tint.r, tint.g, tint.b, tint.a);
        SDL_RenderFillRect(&target_, &box.pixels);
        return;
    }

    const auto copy = CopyFor(textures_, *stroke, exactCopies_, screen_);
    if (!copy) return;
    // An opaque copy replaces what lies below it, so blending would be wasted work. A turned one
    // still needs it for its edges.
    const bool covers = copy->opaque && tint.a == SDL_ALPHA_OPAQUE && box.clockwiseDegrees == 0;
    SDL_SetTextureBlendMode(copy->texture, covers ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    // Tint and blend mode belong to the texture, which other quads may share, so both are set
    // before each stroke.
    SetTint(*copy->texture, tint);
    const SDL_Rect shown = ShownAt(copy->part, box.pixels, box.flip);
    // A copy that was made mirrored must not be flipped a second time.
    SDL_RenderCopyEx(&target_, copy->texture, nullptr, &shown, box.clockwiseDegrees, nullptr,
                     copy->mirrored ? SDL_FLIP_NONE : box.flip);
}

// Glyphs stay upright, however their rectangle is turned or mirrored.
template <class Visit>
void Renderer::ForEachGlyph(const DrawText& text, Visit visit) {
    constexpr int steps = GlyphAtlas::Steps;
    const TextLayout& layout = *text.layout;
    const auto* font = dynamic_cast<const FontStack*>(layout.font.get());
    // The size is counted in quarter pixels: a font size of 12 with `down` 1.5 long gives 72, or
    // 18 pixels. Text below one pixel is skipped, as is a font that is no `FontStack`.
    const int size = Snap(static_cast<float>(layout.fontSize * steps) * glm::length(text.down));
    if (!font || size < steps) return;

    for (const PlacedGlyph& placed : layout.glyphs) {
        const Vec2 pen = text.origin + placed.pen.x * text.right + placed.pen.y * text.down;
        const int x = Snap(pen.x * steps);
        // A pen at x = 10.3 is step 41, which is pixel 10 and shift 1. The mask works left of the
        // screen too: step -1 gives shift 3 in pixel -1. It needs `Steps` to be a power of two.
        const int shift = x & (steps - 1);
        const auto glyph = glyphs_.Get(font->FaceFor(placed.character, layout.bold), placed.character, size, shift);
        if (SDL_RectEmpty(&glyph.place)) continue;
        // The visitor must use the glyph's place at once, because the next `Get` may empty the
        // atlas and reuse it.
        visit(glyph, SDL_Point{(x - shift) / steps, Snap(screenHeight_ - pen.y)});
    }
}

void Renderer::Prepare(const DrawText& text) {
    // The visitor does nothing, since the walk itself has each glyph rasterized into the atlas.
    ForEachGlyph(text, [](const GlyphAtlas::Glyph& /*glyph*/, SDL_Point /*pen*/) {});
}

void Renderer::DrawItem(const DrawText& text) {
    // The page is shared by all texts, so each sets its own colour first. It holds for the whole
    // text, even if the atlas starts afresh midway, because the texture stays the same.
    SetTint(glyphs_.Page(), text.color.ToColor32());
    ForEachGlyph(text, [this](const GlyphAtlas::Glyph& glyph, SDL_Point pen) {
        const SDL_Rect pixels{pen.x + glyph.offset.x, pen.y + glyph.offset.y, glyph.place.w, glyph.place.h};
        SDL_RenderCopy(&target_, &glyphs_.Page(), &glyph.place, &pixels);
    });
}

}  // namespace Quorvel::Platform
