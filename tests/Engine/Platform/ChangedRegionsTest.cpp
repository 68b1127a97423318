#include "Engine/Platform/ChangedRegions.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <sstream>

#include <glm/common.hpp>
#include <glm/trigonometric.hpp>

#include "Support/KeptScreen.h"

namespace Quorvel::Platform {
namespace {

constexpr int Width = 160;
constexpr int Height = 100;
constexpr SDL_Point Screen{Width, Height};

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

using Testing::KeptScreen;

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
        KeptScreen kept(Screen, exact);
        kept.DrawWhole(list);
        for (const auto& [change, apply, mostRedrawn] : cases) {
            apply(list);
            const long long redrawn = kept.DrawChanges(list);
            EXPECT_TRUE(!exact || redrawn <= mostRedrawn) << change << ": " << redrawn;
            KeptScreen fresh(Screen, exact);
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
        KeptScreen exact(Screen);
        exact.DrawWhole(list);
        KeptScreen stretched(Screen, false);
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

/// A quad of a random draw list, kept by how it is placed so that one change leaves the rest as it was.
struct Shape {
    std::shared_ptr<Texture> picture;  ///< None for a fill.
    Rect uv{0, 0, 1, 1};
    Vec2 centre{};
    Vec2 size{};
    int degrees = 0;  ///< Anticlockwise; quarter turns are exact.
    bool mirrored = false;
    bool flipped = false;
    Color color = Color::White();

    DrawQuad Quad() const {
        constexpr std::array<Vec2, 4> unit{Vec2(-1, -1), Vec2(-1, 1), Vec2(1, 1), Vec2(1, -1)};
        const std::array<float, 2> quarter[]{{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
        const auto [cos, sin] = degrees % 90 == 0 ? quarter[degrees / 90 % 4]
                                                  : std::array{std::cos(glm::radians(static_cast<float>(degrees))),
                                                               std::sin(glm::radians(static_cast<float>(degrees)))};
        std::array<Vec2, 4> corners{};
        for (std::size_t i = 0; i < unit.size(); ++i) {
            const Vec2 p = unit[i] * size * 0.5f * Vec2(mirrored ? -1 : 1, flipped ? -1 : 1);
            corners[i] = centre + Vec2(p.x * cos - p.y * sin, p.x * sin + p.y * cos);
        }
        return {corners, picture, picture ? picture->Revision() : 0, uv, color};
    }
};

/// A draw list that one random change after another makes over: fills and pictures of both filters, mirrored,
/// turned, translucent, partly off the screen and larger than it, put in, taken out and reordered, and the pictures'
/// texels edited and filters switched.
class RandomDrawing {
public:
    explicit RandomDrawing(unsigned seed, SDL_Point screen = Screen) : random_(seed), screen_(screen) {
        pictures_ = {Speckled(24, 20, TextureFilter::Bilinear),      Speckled(24, 20, TextureFilter::Point),
                     Speckled(7, 5, TextureFilter::Point),           Speckled(10, 9, TextureFilter::Bilinear, 200),
                     Holed(Speckled(30, 21, TextureFilter::Point)),  Speckled(5, 3, TextureFilter::Point),
                     Holed(Speckled(40, 8, TextureFilter::Bilinear))};
        for (int i = 0; i < 6; ++i) shapes_.push_back(AnyShape());
    }

    DrawList List() const {
        DrawList list{{static_cast<float>(screen_.x), static_cast<float>(screen_.y)}, {0.1f, 0.1f, 0.2f, 1}};
        for (const Shape& shape : shapes_) list.items.emplace_back(shape.Quad());
        return list;
    }

    /// Makes one change, and names it.
    const char* Change() {
        if (shapes_.empty()) return Insert();
        Shape& shape = shapes_[Below(shapes_.size())];
        switch (Below(15)) {
            case 0: return shapes_.size() < 14 ? Insert() : Remove();
            case 1: return Remove();
            case 2: {
                const std::size_t from = Below(shapes_.size());
                const Shape moved = shapes_[from];
                shapes_.erase(shapes_.begin() + static_cast<std::ptrdiff_t>(from));
                shapes_.insert(shapes_.begin() + static_cast<std::ptrdiff_t>(Below(shapes_.size() + 1)), moved);
                return "reordered";
            }
            case 3: shape.centre = Below(2) ? AnyPlace() : shape.centre + Vec2(Offset(), Offset()); return "moved";
            case 4: shape.size = SizeFor(shape); return "resized";
            case 5:
            case 6: shape.degrees = AnyTurn(); return "turned";
            case 7: (Below(2) ? shape.mirrored : shape.flipped) ^= true; return "mirrored";
            case 8: shape.color = AnyColor(); return "tinted";
            case 9: shape.uv = AnyRegion(shape.picture); return "another region";
            case 10: shape.picture = AnyPicture(); return "another picture";
            case 11: return ReplacePicture();
            case 12: return SwitchFilter();
            default: return EditTexels();
        }
    }

private:
    std::size_t Below(std::size_t limit) { return random_() % limit; }
    float Between(float low, float high) { return std::uniform_real_distribution(low, high)(random_); }
    float Offset() { return static_cast<float>(static_cast<int>(Below(9)) - 4) * 0.5f; }

    static std::shared_ptr<Texture> Holed(std::shared_ptr<Texture> picture) {
        const std::span<Color32> texels = picture->EditPixels();
        for (std::size_t i = 0; i < texels.size(); i += 5) texels[i].a = 0;
        return picture;
    }

    std::shared_ptr<Texture> AnyPicture() { return Below(4) == 0 ? nullptr : pictures_[Below(pictures_.size())]; }

    Vec2 AnyPlace() {
        const Vec2 place{Between(-20, static_cast<float>(screen_.x + 20)),
                         Between(-20, static_cast<float>(screen_.y + 20))};
        return Below(2) ? glm::round(place * 4.0f) / 4.0f : place;
    }

    int AnyTurn() {
        const std::size_t roll = Below(10);
        if (roll < 4) return 0;
        if (roll < 6) return 90 * static_cast<int>(1 + Below(3));
        return static_cast<int>(1 + Below(359));
    }

    Color AnyColor() {
        switch (Below(6)) {
            case 0: return {1, 1, 1, 0.5f};
            case 1: return {Between(0, 1), Between(0, 1), Between(0, 1), 1};
            case 2: return {Between(0, 1), Between(0, 1), Between(0, 1), Between(0, 1)};
            default: return Color::White();
        }
    }

    /// Mostly the whole picture or one of two parts, so that several items show the same region.
    Rect AnyRegion(const std::shared_ptr<Texture>& picture) {
        switch (Below(6)) {
            case 0: return {0, 0, 0.5f, 1};
            case 1: return {0.25f, 0.5f, 0.5f, 0.5f};
            case 2: {
                if (!picture) break;
                const int x = static_cast<int>(Below(picture->Width()));
                const int y = static_cast<int>(Below(picture->Height()));
                const int w = static_cast<int>(1 + Below(picture->Width() - x));
                const int h = static_cast<int>(1 + Below(picture->Height() - y));
                const float across = static_cast<float>(picture->Width());
                const float down = static_cast<float>(picture->Height());
                return {x / across, y / down, w / across, h / down};
            }
            default: break;
        }
        return {0, 0, 1, 1};
    }

    /// Mostly a few sizes to each region, so that the same copy of it is often drawn upright and turned, and now and
    /// then one larger than the screen.
    Vec2 SizeFor(const Shape& shape) {
        const Vec2 screen(screen_.x, screen_.y);
        if (Below(10) == 0) return {Between(screen.x / 2, 4 * screen.x), Between(screen.y / 2, 4 * screen.y)};
        if (!shape.picture || Below(4) == 0) return {Between(0.3f, 100), Between(0.3f, 100)};
        constexpr float scales[]{1, 2, 3, 0.5f, 0.8f, 1.5f, 2.6f};
        const Vec2 texels = Vec2(shape.picture->Width(), shape.picture->Height()) * shape.uv.Size();
        return glm::max(glm::round(texels * scales[Below(std::size(scales))]), Vec2(1));
    }

    Shape AnyShape() {
        Shape shape{.picture = AnyPicture(), .centre = AnyPlace(), .degrees = AnyTurn(), .color = AnyColor()};
        shape.uv = AnyRegion(shape.picture);
        shape.size = SizeFor(shape);
        shape.mirrored = Below(5) == 0;
        shape.flipped = Below(5) == 0;
        return shape;
    }

    const char* Insert() {
        shapes_.insert(shapes_.begin() + static_cast<std::ptrdiff_t>(Below(shapes_.size() + 1)), AnyShape());
        return "put in";
    }

    const char* Remove() {
        shapes_.erase(shapes_.begin() + static_cast<std::ptrdiff_t>(Below(shapes_.size())));
        return "taken out";
    }

    /// A few texels, a block of them or all, as a room's picture changes between two drawings.
    const char* EditTexels() {
        Texture& picture = *pictures_[Below(pictures_.size())];
        const std::span<Color32> texels = picture.EditPixels();
        const auto any = [&] {
            return Color32{static_cast<std::uint8_t>(Below(256)), static_cast<std::uint8_t>(Below(256)),
                           static_cast<std::uint8_t>(Below(256)), Below(4) ? std::uint8_t{255} : std::uint8_t{0}};
        };
        switch (Below(3)) {
            case 0:
                for (std::size_t n = 1 + Below(3); n-- > 0;) texels[Below(texels.size())] = any();
                return "texels edited";
            case 1: {
                const int x = static_cast<int>(Below(picture.Width()));
                const int y = static_cast<int>(Below(picture.Height()));
                const Color32 colour = any();
                for (int row = y; row < std::min(y + 6, picture.Height()); ++row) {
                    for (int column = x; column < std::min(x + 6, picture.Width()); ++column)
                        texels[row * picture.Width() + column] = colour;
                }
                return "a block of texels edited";
            }
            default: std::ranges::generate(texels, any); return "every texel edited";
        }
    }

    /// A new picture in place of an old one, which is freed.
    const char* ReplacePicture() {
        auto& old = pictures_[Below(pictures_.size())];
        const auto fresh = Speckled(old->Width(), old->Height(), old->Filter(), static_cast<std::uint8_t>(Below(256)));
        for (Shape& shape : shapes_) {
            if (shape.picture == old) shape.picture = fresh;
        }
        old = fresh;
        return "a picture replaced";
    }

    const char* SwitchFilter() {
        Texture& picture = *pictures_[Below(pictures_.size())];
        picture.SetFilter(picture.Filter() == TextureFilter::Point ? TextureFilter::Bilinear : TextureFilter::Point);
        return "filter switched";
    }

    std::mt19937 random_;
    SDL_Point screen_;
    std::vector<std::shared_ptr<Texture>> pictures_;
    std::vector<Shape> shapes_;
};

int PixelsThatDiffer(const Texture& a, const Texture& b) {
    int differ = 0;
    for (std::size_t i = 0; i < a.Pixels().size(); ++i) differ += a.Pixels()[i] != b.Pixels()[i];
    return differ;
}

// QUORVEL_RANDOM_DRAW_STEPS asks for a longer run.
TEST(ChangedRegions, RandomChangesLeaveThePixelsOfARedrawOfAll) {
    const char* asked = std::getenv("QUORVEL_RANDOM_DRAW_STEPS");
    const long steps = asked ? std::atol(asked) : 2000;
    RandomDrawing drawing(27);
    std::optional<KeptScreen> kept(std::in_place, Screen);
    kept->DrawWhole(drawing.List());
    long wrong = 0;
    long threw = 0;
    std::map<std::string, int> byChange;
    std::ostringstream report;  // The first few, and how many came after each kind of change.
    for (long step = 1; step <= steps; ++step) {
        const char* change = drawing.Change();
        const DrawList list = drawing.List();
        std::string error;
        try {
            kept->DrawChanges(list);
        } catch (const std::exception& failure) {
            error = failure.what();
        }
        KeptScreen whole(Screen);
        whole.DrawWhole(list);
        const int differ = PixelsThatDiffer(kept->Pixels(), whole.Pixels());
        if (error.empty() && differ == 0) continue;
        ++wrong;
        threw += !error.empty();
        ++byChange[change];
        if (wrong <= 5) report << "\nstep " << step << ", " << change << ": " << differ << " pixels differ " << error;
        // Each fault counts once: the next step starts from a whole redraw.
        kept.emplace(Screen);
        kept->DrawWhole(list);
    }
    for (const auto& [change, count] : byChange) report << "\n" << count << " after " << change;
    EXPECT_EQ(wrong, 0) << "of " << steps << " steps, " << threw << " of them throwing:" << report.str();
}

// As the ground around a room is drawn: a strip of a picture stretched far past every edge of the screen, more than any
// copy of it whole could hold. Only the part on the screen is kept, so a change elsewhere in the picture redraws
// nothing, and a change on the screen no more than the part it reaches.
TEST(ChangedRegions, APictureFarLargerThanTheScreenRedrawsOnlyWhatChangesOnIt) {
    constexpr int Across =
        40;  // Texels of 130 pixels each; the screen shows parts of the 31st and 32nd of the lowest row.
    const struct {
        const char* change;
        std::function<void(Texture&, DrawQuad&)> apply;
        int mostRedrawn;  ///< Pixels.
    } cases[] = {
        {"the picture drawn anew, as it was", [](Texture& picture, DrawQuad&) { picture.EditPixels(); }, 0},
        {"a texel far off the screen",
         [](Texture& picture, DrawQuad&) { picture.EditPixels()[2] = Color32::Hex(0xFFFFFF); }, 0},
        {"a texel on the screen",
         [](Texture& picture, DrawQuad&) { picture.EditPixels()[31] = Color32::Hex(0xFFFFFF); }, Width * Height},
        {"the picture moved by a pixel",
         [](Texture&, DrawQuad& quad) {
             for (Vec2& corner : quad.corners) corner += Vec2(1, 1);
         },
         Width * Height},
    };
    for (const bool mirrored : {false, true}) {
        const auto picture = Speckled(Across, 3, TextureFilter::Point);
        DrawList list{{Width, Height}, {0.1f, 0.1f, 0.2f, 1}};
        const auto corners = mirrored ? Corners({4160, 30}, {-1040, 250}) : Corners({-4000, 30}, {1200, 250});
        list.items = {Quad(corners, Color::White(), picture),
                      Quad(Corners({20, 10}, {60, 40}), {0.9f, 0.3f, 0.2f, 0.5f})};
        KeptScreen kept(Screen);
        kept.DrawWhole(list);
        for (const auto& [change, apply, mostRedrawn] : cases) {
            apply(*picture, QuadAt(list, 0));
            QuadAt(list, 0).textureRevision = picture->Revision();
            const long long redrawn = kept.DrawChanges(list);
            EXPECT_LE(redrawn, mostRedrawn) << change << mirrored;
            KeptScreen fresh(Screen);
            fresh.DrawWhole(list);
            EXPECT_EQ(PixelsThatDiffer(kept.Pixels(), fresh.Pixels()), 0) << change << mirrored;
        }
    }
}

// The software renderer cuts a stretch at the screen's edge and starts it afresh there, so where the texels of a
// picture partly off the screen meet may differ by a pixel from a copy made for it whole. One texel has no such edge:
// the ground looks the same however it is drawn.
TEST(ChangedRegions, ATexelStretchedFarPastTheScreenLooksAsTheRendererStretchesIt) {
    const auto picture = Speckled(3, 2, TextureFilter::Point);
    for (const Color tint : {Color::White(), Color{1, 0.8f, 0.6f, 0.7f}}) {
        DrawList list{{Width, Height}, {0.1f, 0.1f, 0.2f, 1}};
        list.items = {
            DrawQuad{
                Corners({-3000, -1200}, {3200, 20}), picture, picture->Revision(), {1 / 3.0f, 0, 1 / 3.0f, 0.5f}, tint},
            Quad(Corners({20, 10}, {60, 40}), {0.9f, 0.3f, 0.2f, 0.5f})};
        KeptScreen exact(Screen);
        exact.DrawWhole(list);
        KeptScreen stretched(Screen, false);
        stretched.DrawWhole(list);
        EXPECT_EQ(PixelsThatDiffer(exact.Pixels(), stretched.Pixels()), 0) << tint.a;
    }
}

// A copy that the renderer stretches as it draws is at most 4,096 pixels wide, and a screen may be wider. A picture
// over all of it must still be copied exactly, or each change redraws the whole screen.
TEST(ChangedRegions, AScreenOfAnyWidthRedrawsOnlyWhatChanged) {
    const struct {
        const char* change;
        std::function<void(DrawQuad&)> apply;
        int redrawn;  ///< Pixels.
    } cases[] = {
        {"the fill's colour",
         [](DrawQuad& fill) {
             fill.color = {0.2f, 0.9f, 0.4f, 0.7f};
         },
         20 * 20},
        {"the fill moved by five pixels",
         [](DrawQuad& fill) {
             for (Vec2& corner : fill.corners) corner.x += 5;
         },
         25 * 20},
    };
    const auto picture = Speckled(40, 6, TextureFilter::Point);
    for (const int width : {4096, 4097, 5120, 7680}) {
        for (const bool mirrored : {false, true}) {
            const SDL_Point screen{width, 30};
            // A picture that reaches 200 pixels past every edge, and a fill over it.
            const Vec2 low{-200, -200};
            const Vec2 high{static_cast<float>(width) + 200, 230};
            DrawList list{{static_cast<float>(screen.x), static_cast<float>(screen.y)}, {0.1f, 0.1f, 0.2f, 1}};
            list.items = {Quad(mirrored ? Corners({high.x, low.y}, {low.x, high.y}) : Corners(low, high),
                               Color::White(), picture),
                          Quad(Corners({3000, 5}, {3020, 25}), {0.9f, 0.3f, 0.2f, 0.5f})};
            KeptScreen kept(screen);
            kept.DrawWhole(list);
            for (const auto& [change, apply, redrawn] : cases) {
                apply(QuadAt(list, 1));
                EXPECT_EQ(kept.DrawChanges(list), redrawn)
                    << change << " at " << width << (mirrored ? ", mirrored" : "");
                KeptScreen fresh(screen);
                fresh.DrawWhole(list);
                EXPECT_EQ(PixelsThatDiffer(kept.Pixels(), fresh.Pixels()), 0) << change << " at " << width;
            }
        }
    }
}

// A picture is drawn from a copy that the renderer mirrors as it draws, stretched or not. An exact copy of a mirrored
// picture is kept mirrored instead, and must come out the same, translucent or not.
TEST(ChangedRegions, AnExactCopyOfAMirroredPictureLooksAsTheRendererMirrorsIt) {
    const std::shared_ptr<Texture> pictures[] = {Speckled(37, 23, TextureFilter::Point),
                                                 Speckled(37, 23, TextureFilter::Bilinear, 200),
                                                 Speckled(37, 23, TextureFilter::Point, 90)};
    pictures[2]->EditPixels()[40].a = 0;
    const Color tints[] = {Color::White(), {1, 0.5f, 0.8f, 1}, {1, 1, 1, 0.6f}, {0.3f, 0.8f, 0.5f, 0.4f}};
    const Vec2 sizes[] = {{37, 23}, {61.3f, 40.6f}, {20.2f, 13.4f}};  // Its own, enlarged and shrunk.
    for (const auto& picture : pictures) {
        for (const Color tint : tints) {
            for (const Vec2 size : sizes) {
                for (const Vec2 mirror : {Vec2(-1, 1), Vec2(1, -1), Vec2(-1, -1)}) {
                    // Partly off the screen, so that only a part of the copy is drawn.
                    const Vec2 centre{9, 52};
                    const Vec2 half = size * 0.5f * mirror;
                    DrawList list{{Width, Height}, {0.1f, 0.1f, 0.2f, 1}};
                    list.items = {Quad(Corners({5, 40}, {150, 90}), {0.9f, 0.3f, 0.2f, 1}),
                                  Quad(Corners(centre - half, centre + half), tint, picture)};
                    KeptScreen exact(Screen);
                    exact.DrawWhole(list);
                    KeptScreen asDrawn(Screen, false);
                    asDrawn.DrawWhole(list);
                    EXPECT_EQ(PixelsThatDiffer(exact.Pixels(), asDrawn.Pixels()), 0)
                        << static_cast<int>(picture->Filter()) << ' ' << tint.a << ' ' << size.x << ' ' << mirror.x
                        << ' ' << mirror.y;
                }
            }
        }
    }
}

/// The pixels in which a list drawn from exact copies differs from one that the renderer stretches as it draws.
int ExactDiffersFromStretched(const DrawList& list, SDL_Point screen) {
    KeptScreen exact(screen);
    exact.DrawWhole(list);
    KeptScreen stretched(screen, false);
    stretched.DrawWhole(list);
    return PixelsThatDiffer(exact.Pixels(), stretched.Pixels());
}

// Pixel art is repeated by a nearest stretch whose step is rounded down, so far along a long axis a texel starts a
// repeat later than a whole factor would put it. The exact copy must put it there too.
TEST(ChangedRegions, AnExactCopyRepeatsTexelsAsTheRendererRepeatsThem) {
    const struct {
        const char* name;
        SDL_Point texels;
        SDL_Point screen;
        Vec2 centre;
        Vec2 size;
    } cases[] = {
        {"two texels across", {2, 1}, {228, 115}, {159.03f, 57.5f}, {601.59f, 81}},
        {"two texels down", {1, 2}, {115, 228}, {57.5f, 68.97f}, {81, 601.59f}},
        {"mirrored", {2, 1}, {228, 115}, {68.97f, 57.5f}, {-601.59f, 81}},
        {"four by four, larger than the screen both ways", {4, 4}, {166, 120}, {83, 60}, {566.39f, 425.97f}},
    };
    for (const auto& [name, texels, screen, centre, size] : cases) {
        const auto picture = Speckled(texels.x, texels.y, TextureFilter::Point);
        DrawList list{{static_cast<float>(screen.x), static_cast<float>(screen.y)}, {0.1f, 0.1f, 0.2f, 1}};
        for (const Color tint : {Color::White(), Color{0.8f, 0.5f, 1, 0.6f}}) {
            list.items = {Quad(Corners(centre - size * 0.5f, centre + size * 0.5f), tint, picture)};
            EXPECT_EQ(ExactDiffersFromStretched(list, screen), 0) << name << ' ' << tint.a;
        }
    }
}

// One picture at a time, of either filter, opaque or not, any size and place, mirrored or not, tinted or not, on
// screens of many sizes.
TEST(ChangedRegions, RandomPicturesLookAsTheRendererStretchesThem) {
    std::mt19937 random(5);
    const auto between = [&](float low, float high) { return std::uniform_real_distribution(low, high)(random); };
    const auto below = [&](unsigned limit) { return static_cast<int>(random() % limit); };
    int wrong = 0;
    std::ostringstream report;
    for (int trial = 0; trial < 3000; ++trial) {
        const SDL_Point texels{1 + below(trial % 2 ? 4 : 40), 1 + below(trial % 3 ? 4 : 40)};
        const auto picture = Speckled(texels.x, texels.y, below(2) ? TextureFilter::Point : TextureFilter::Bilinear,
                                      below(3) ? 255 : 200);
        const SDL_Point screen{40 + below(221), 40 + below(221)};
        const Vec2 size{between(1, 4.0f * screen.x), between(1, 4.0f * screen.y)};
        const Vec2 low{between(-size.x, static_cast<float>(screen.x)), between(-size.y, static_cast<float>(screen.y))};
        Vec2 from = low;
        Vec2 to = low + size;
        if (below(4) == 0) std::swap(from.x, to.x);
        if (below(4) == 0) std::swap(from.y, to.y);
        DrawList list{{static_cast<float>(screen.x), static_cast<float>(screen.y)}, {0.1f, 0.1f, 0.2f, 1}};
        list.items = {Quad(Corners(from, to), trial % 3 ? Color::White() : Color{0.8f, 0.5f, 1, 0.6f}, picture)};
        if (const int differ = ExactDiffersFromStretched(list, screen); differ != 0 && ++wrong <= 5) {
            report << "\ntrial " << trial << ": " << texels.x << 'x' << texels.y << " from " << from.x << ',' << from.y
                   << " to " << to.x << ',' << to.y << " on " << screen.x << 'x' << screen.y << ", " << differ
                   << " pixels differ";
        }
    }
    EXPECT_EQ(wrong, 0) << report.str();
}

// Far along a long row the repeats of a texel start later than a whole factor puts them, so what a changed texel
// reaches must be found from where they really start.
TEST(ChangedRegions, AChangedTexelRedrawsEveryColumnItIsRepeatedOver) {
    const SDL_Point screen{228, 20};
    for (const int texel : {15, 31, 32, 39}) {
        const auto picture = Speckled(40, 1, TextureFilter::Point);
        DrawList list{{static_cast<float>(screen.x), static_cast<float>(screen.y)}, {0.1f, 0.1f, 0.2f, 1}};
        // Repeated 102 times each, with the columns of the 32nd texel on the screen.
        list.items = {Quad(Corners({-3100, 0}, {980, 20}), Color::White(), picture)};
        KeptScreen kept(screen);
        kept.DrawWhole(list);
        Retouch(list, 0, texel, 0);
        kept.DrawChanges(list);
        KeptScreen fresh(screen);
        fresh.DrawWhole(list);
        EXPECT_EQ(PixelsThatDiffer(kept.Pixels(), fresh.Pixels()), 0) << texel;
    }
}

// Whole frames of the random drawing, on screens from 40 to 260 pixels wide.
TEST(ChangedRegions, RandomFramesLookAsTheRendererDrawsThem) {
    int wrong = 0;
    std::ostringstream report;
    for (unsigned frame = 0; frame < 1200; ++frame) {
        const SDL_Point screen{40 + static_cast<int>(frame * 37 % 221), Height};
        RandomDrawing drawing(frame, screen);
        for (int change = 0; change < 3; ++change) drawing.Change();
        if (const int differ = ExactDiffersFromStretched(drawing.List(), screen); differ != 0 && ++wrong <= 5)
            report << "\nframe " << frame << " at " << screen.x << " wide: " << differ << " pixels differ";
    }
    EXPECT_EQ(wrong, 0) << report.str();
}

}  // namespace
}  // namespace Quorvel::Platform
