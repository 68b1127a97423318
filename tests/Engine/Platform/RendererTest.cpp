/*
 * Draws one or two quads into an offscreen texture and compares single pixels with worked-out
 * colours. Picture and Stripes build the source textures, Corners sets the quad's vertex order,
 * and Render shows one quad on a fresh display. Colours that pass through blending or filtering
 * are compared with a small tolerance to allow for rounding.
 */
#include <gtest/gtest.h>

#include "Engine/Platform/OffscreenDisplay.h"
#include "Engine/Ui/DrawList.h"

namespace Quorvel::Platform {
namespace {

constexpr Color32 Red = Color32::Hex(0xFF0000);
constexpr Color32 Green = Color32::Hex(0x00FF00);
constexpr Color32 Blue = Color32::Hex(0x0000FF);
constexpr Color32 White = Color32::Hex(0xFFFFFF);
constexpr Color32 Black = Color32::Hex(0x000000);

// The height follows from the pixel count, which must be a multiple of `width`. Rows run from the
// bottom up: with width 2, the first two pixels are the bottom row.
std::shared_ptr<Texture> Picture(int width, const std::vector<Color32>& pixels, TextureFilter filter = {}) {
    const auto picture = std::make_shared<Texture>(width, static_cast<int>(pixels.size()) / width, filter);
    picture->SetPixels(pixels);
    return picture;
}

/// Upright stripes, one texel wide.
std::shared_ptr<Texture> Stripes(int width, Color32 even, Color32 odd, TextureFilter filter) {
    std::vector<Color32> pixels(2 * width);
    // Parity of the running index equals parity of the column just for an even `width`; an odd one
    // would shift the second row and break the stripes.
    for (int i = 0; i < 2 * width; ++i) pixels[i] = i % 2 == 0 ? even : odd;
    return Picture(width, pixels, filter);
}

// The order is the picture's bottom left, top left, top right, bottom right. Swapping the x values
// of `low` and `high` therefore mirrors the picture.
std::array<Vec2, 4> Corners(Vec2 low, Vec2 high) {
    return {low, Vec2(low.x, high.y), high, Vec2(high.x, low.y)};
}

Texture Render(Vec2 screen, const std::array<Vec2, 4>& corners, const std::shared_ptr<Texture>& picture,
               Color tint = Color::White(), Color background = {}) {
    return OffscreenDisplay().Render({screen, background, {DrawQuad{corners, picture, 0, {0, 0, 1, 1}, tint}}});
}

TEST(Renderer, MirrorsAndTurnsAPicture) {
    const auto picture = Picture(2, {Red, Green, Blue, White});
    // Each texel covers 8 by 8 pixels, so the two probes at (4, 4) and (12, 4) lie in the middle
    // of a texel. In the anticlockwise turn the picture's bottom left goes to (16, 0), which puts
    // Red at the bottom right.
    const struct {
        std::array<Vec2, 4> corners;
        Color32 bottomLeft, bottomRight;
    } cases[] = {
        {Corners({0, 0}, {16, 16}), Red, Green},
        {Corners({16, 0}, {0, 16}), Green, Red},
        {Corners({0, 16}, {16, 0}), Blue, White},
        {{Vec2(16, 0), Vec2(0, 0), Vec2(0, 16), Vec2(16, 16)}, Blue, Red},  // A quarter turn anticlockwise.
        {{Vec2(0, 0), Vec2(16, 0), Vec2(16, 16), Vec2(0, 16)}, Red, Blue},  // Mirrored, then turned.
    };
    for (const auto& [corners, bottomLeft, bottomRight] : cases) {
        const Texture shown = Render({16, 16}, corners, picture);
        EXPECT_EQ(shown.Pixel(4, 4), bottomLeft) << corners[0].x << ' ' << corners[1].x;
        EXPECT_EQ(shown.Pixel(12, 4), bottomRight) << corners[0].x << ' ' << corners[1].x;
    }
}

TEST(Renderer, TintsAndBlends) {
    // A null picture must give the same result as a white one. Half alpha over blue makes red 0.5
    // * 255, green 0.5 * 0.5 * 255 and blue the remaining half of the background.
    for (const auto& picture : {Stripes(2, White, White, TextureFilter::Bilinear), std::shared_ptr<Texture>()}) {
        const Color32 shown =
            Render({8, 8}, Corners({0, 0}, {8, 8}), picture, {1, 0.5f, 0, 0.5f}, {0, 0, 1}).Pixel(4, 4);
        EXPECT_NEAR(shown.r, 128, 3);
        EXPECT_NEAR(shown.g, 64, 3);
        EXPECT_NEAR(shown.b, 127, 3);
    }
}

TEST(Renderer, KeepsPixelArtEvenAndCrispBetweenWholeScales) {
    const Texture shown = Render({88, 4}, Corners({0, 0}, {88, 4}), Stripes(40, White, Black, TextureFilter::Point));
    for (int stripe = 2; stripe < 40; stripe += 2) {
        float width = 0;
        int brightest = 0;
        // One texel is 88 / 40 = 2.2 pixels wide, and the window adds half a texel on either side.
        // Stripe 2 covers 4.4 to 6.6 and is summed over pixels 3 to 7, clear of the white stripes
        // next to it. Stripe 0 is left out because its window would begin at -1.
        for (int x = RoundToInt((stripe - 0.5) * 2.2); x < RoundToInt((stripe + 1.5) * 2.2); ++x) {
            width += static_cast<float>(shown.Pixel(x, 1).r) / 255;
            brightest = std::max<int>(brightest, shown.Pixel(x, 1).r);
        }
        EXPECT_NEAR(width, 2.2, 0.3) << stripe;
        EXPECT_GE(brightest, 253) << stripe;
    }
}

TEST(Renderer, FiltersWithoutDarkFringes) {
    const auto stripes = Stripes(64, White, {}, TextureFilter::Bilinear);
    // Width 8 squeezes eight texels into a pixel and width 200 enlarges each to 3.125 pixels.
    // White beside a transparent stripe over white must stay white; colour taken from the
    // transparent texels would darken it.
    for (const float width : {8.0f, 200.0f}) {
        const Texture shown = Render({width, 2}, Corners({0, 0}, {width, 2}), stripes, Color::White(), Color::White());
        for (const Color32 pixel : shown.Pixels()) ASSERT_GE(pixel.r, 250) << width;
    }
    EXPECT_NEAR(Render({8, 2}, Corners({0, 0}, {8, 2}), stripes).Pixel(3, 0).r, 128, 3);
}

// What lies under an opaque quad over the whole screen need not be drawn; under anything less it must still show.
TEST(Renderer, LeavesOutOnlyWhatAWholeOpaqueCoverHides) {
    std::vector<Color32> holed(64, White);
    // The hole lies at texel (0, 0), under the one pixel that is examined. The cover that is a
    // column short leaves that pixel bare as well.
    holed[0] = {};
    const DrawQuad under{Corners({0, 0}, {8, 8}), nullptr, 0, {0, 0, 1, 1}, Color::From(Red)};
    const struct {
        const char* cover;
        DrawQuad quad;
        bool redShows;
    } cases[] = {
        {"opaque", {Corners({0, 0}, {8, 8}), nullptr, 0, {0, 0, 1, 1}, Color::White()}, false},
        {"opaque picture",
         {Corners({0, 0}, {8, 8}), Picture(8, std::vector(64, White)), 0, {0, 0, 1, 1}, Color::White()},
         false},
        {"translucent", {Corners({0, 0}, {8, 8}), nullptr, 0, {0, 0, 1, 1}, {1, 1, 1, 0.5f}}, true},
        {"a column short", {Corners({1, 0}, {8, 8}), nullptr, 0, {0, 0, 1, 1}, Color::White()}, true},
        {"picture with a hole", {Corners({0, 0}, {8, 8}), Picture(8, holed), 0, {0, 0, 1, 1}, Color::White()}, true},
    };
    for (const auto& [cover, quad, redShows] : cases) {
        const Color32 corner = OffscreenDisplay().Render({{8, 8}, {}, {under, quad}}).Pixel(0, 0);
        // Red stays at 255 under white too, so green decides: 0 for bare red, about 128 under
        // half-transparent white, 255 under an opaque cover.
        EXPECT_EQ(corner.r == 255 && corner.g < 250, redShows) << cover;
    }
}

TEST(Renderer, ShowsAHairlineFaintlyRatherThanNotAtAll) {
    // The line is 0.4 pixels wide, hence 0.4 * 255 = 102. It misses the pixel's centre at 3.5, so
    // sampling at centres alone would draw nothing.
    EXPECT_NEAR(Render({8, 8}, Corners({3.05f, 0}, {3.45f, 8}), nullptr).Pixel(3, 4).r, 102, 3);
}

}  // namespace
}  // namespace Quorvel::Platform
