#include "Engine/Platform/ChangedRegions.h"

#include <gtest/gtest.h>

#include <functional>

#include "Engine/Platform/Surface.h"

namespace Quorvel::Platform {
namespace {

constexpr int Width = 160;
constexpr int Height = 100;

std::array<Vec2, 4> Corners(Vec2 low, Vec2 high) {
    return {low, Vec2(low.x, high.y), high, Vec2(high.x, low.y)};
}

/// A picture whose every texel differs from its neighbours, so that any error of filtering shows.
std::shared_ptr<Texture> Speckled(int width, int height, TextureFilter filter, std::uint8_t alpha = 255) {
    auto picture = std::make_shared<Texture>(width, height, filter);
    std::vector<Color32> pixels(static_cast<std::size_t>(width) * height);
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        const auto hash = static_cast<std::uint32_t>(i * 2654435761u);
        pixels[i] = {static_cast<std::uint8_t>(hash >> 24), static_cast<std::uint8_t>(hash >> 16),
                     static_cast<std::uint8_t>(hash >> 8), alpha};
    }
    picture->SetPixels(pixels);
    return picture;
}

DrawQuad Quad(std::array<Vec2, 4> corners, Color color, std::shared_ptr<Texture> picture = {}) {
    return {corners, picture, picture ? picture->Revision() : 0, {0, 0, 1, 1}, color};
}

/// A software screen that keeps its pixels, as a window without a graphics card does.
class KeptScreen {
public:
    explicit KeptScreen(bool exact = true)
        : surface_(Own(SDL_CreateRGBSurfaceWithFormat(0, Width, Height, 32, SDL_PIXELFORMAT_XRGB8888), "surface")),
          software_(Own(SDL_CreateSoftwareRenderer(surface_.get()), "renderer")),
          renderer_(*software_, exact) {}

    void DrawWhole(const DrawList& list) {
        renderer_.Survey(list, marks_);
        renderer_.Draw(list);
    }
    /// The pixels redrawn.
    int DrawChanges(const DrawList& list) {
        std::vector<Mark> next;
        renderer_.Survey(list, next);
        const auto regions = ChangedRegions(marks_, next, {0, 0, Width, Height});
        renderer_.Draw(list, next, regions);
        marks_ = std::move(next);
        int pixels = 0;
        for (const SDL_Rect& region : regions) pixels += region.w * region.h;
        return pixels;
    }
    Texture Pixels() { return ToTexture(*surface_); }

private:
    SdlPtr<SDL_Surface> surface_;
    SdlPtr<SDL_Renderer> software_;
    Renderer renderer_;
    std::vector<Mark> marks_;
};

/// Stretched pixel art, a smooth picture enlarged, a mirrored one, a turned square, translucent fills over them, and
/// pixel art enlarged a whole number of times.
DrawList Scene() {
    DrawList list{{Width, Height}, {0.1f, 0.1f, 0.2f, 1}};
    list.items = {
        Quad(Corners({3, 2}, {131, 90}), Color::White(), Speckled(30, 21, TextureFilter::Point)),
        Quad(Corners({100, 40}, {157, 97}), {1, 1, 1, 0.8f}, Speckled(10, 9, TextureFilter::Bilinear, 200)),
        Quad(Corners({70, 5}, {20, 30}), {1, 0.5f, 1, 1}, Speckled(7, 5, TextureFilter::Point)),
        Quad({Vec2(60, 50), Vec2(50, 70), Vec2(70, 80), Vec2(80, 60)}, {0.2f, 0.9f, 0.4f, 1}),
        Quad(Corners({10, 60}, {90, 75}), {0.9f, 0.3f, 0.2f, 0.5f}),
        Quad(Corners({140, 10}, {145, 15}), {1, 1, 1, 0.2f}),
        Quad(Corners({136, 60}, {156, 72}), Color::White(), Speckled(5, 3, TextureFilter::Point)),  // Four times.
    };
    return list;
}

DrawQuad& QuadAt(DrawList& list, std::size_t item) {
    return std::get<DrawQuad>(list.items[item]);
}

/// Changes a few texels of a picture in place, as a room's picture changes from one drawing to the next.
void Retouch(DrawList& list, std::size_t item, int x, int y) {
    DrawQuad& quad = QuadAt(list, item);
    auto picture = std::const_pointer_cast<Texture>(quad.texture);
    picture->EditPixels()[y * picture->Width() + x] = Color32::Hex(0xFFFFFF);
    quad.textureRevision = picture->Revision();
}

TEST(ChangedRegions, RedrawingWhatChangedLeavesThePixelsOfARedrawOfAll) {
    const struct {
        const char* change;
        std::function<void(DrawList&)> apply;
        int mostRedrawn;  ///< Pixels.
    } cases[] = {
        {"nothing", [](DrawList&) {}, 0},
        {"less than one step of alpha", [](DrawList& list) { QuadAt(list, 5).color.a += 0.001f; }, 0},
        {"a fill's colour",
         [](DrawList& list) {
             QuadAt(list, 5).color = {0, 1, 0, 0.5f};
         },
         5 * 5},
        {"a fill moved by half a pixel",
         [](DrawList& list) {
             QuadAt(list, 5).corners = Corners({140.6f, 10}, {145.6f, 15});
         },
         6 * 5},
        // Texels are compared in squares of sixteen, and each reaches a pixel or two beyond its own.
        {"a texel of stretched pixel art", [](DrawList& list) { Retouch(list, 0, 20, 7); }, 80 * 80},
        {"a texel of the mirrored picture", [](DrawList& list) { Retouch(list, 2, 1, 1); }, 52 * 27},
        {"a texel of the smooth picture", [](DrawList& list) { Retouch(list, 1, 9, 0); }, 59 * 59},
        {"the turn of the square", [](DrawList& list) { QuadAt(list, 3).corners[0].x = 58; }, 34 * 34},
        {"an item that moves off the screen, over the square",
         [](DrawList& list) {
             QuadAt(list, 4).corners = Corners({200, 60}, {280, 75});
         },
         82 * 32},
        {"an item moving while off the screen",
         [](DrawList& list) {
             QuadAt(list, 4).corners = Corners({300, 60}, {380, 75});
         },
         0},
        {"an item put in between",
         [](DrawList& list) {
             list.items.insert(list.items.begin() + 2, Quad(Corners({30, 30}, {40, 40}), Color::White()));
         },
         10 * 10},
        {"an item gone", [](DrawList& list) { list.items.erase(list.items.begin() + 1); }, 59 * 59},
    };
    // Pictures that the renderer stretches as it draws must be drawn whole, which the bounds do not allow.
    for (const bool exact : {true, false}) {
        DrawList list = Scene();
        KeptScreen kept(exact);
        kept.DrawWhole(list);
        for (const auto& [change, apply, mostRedrawn] : cases) {
            apply(list);
            const int redrawn = kept.DrawChanges(list);
            EXPECT_TRUE(!exact || redrawn <= mostRedrawn) << change << ": " << redrawn;
            KeptScreen fresh(exact);
            fresh.DrawWhole(list);
            EXPECT_TRUE(std::ranges::equal(kept.Pixels().Pixels(), fresh.Pixels().Pixels())) << change << exact;
        }
    }
}

// A picture prepared at the very size it is drawn looks as one that the software renderer stretches as it draws.
TEST(ChangedRegions, AnExactCopyLooksAsAStretchedOne) {
    for (const bool translucent : {false, true}) {
        DrawList list = Scene();
        if (translucent) QuadAt(list, 0).color.a = 0.6f;
        KeptScreen exact;
        exact.DrawWhole(list);
        KeptScreen stretched(false);
        stretched.DrawWhole(list);
        const Texture a = exact.Pixels();
        const Texture b = stretched.Pixels();
        int worst = 0;  // The largest difference in a channel.
        for (std::size_t i = 0; i < a.Pixels().size(); ++i) {
            const Color32 p = a.Pixels()[i];
            const Color32 q = b.Pixels()[i];
            worst = std::max({worst, std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b)});
        }
        EXPECT_EQ(worst, 0) << translucent;
    }
}

}  // namespace
}  // namespace Quorvel::Platform
