#include "CanvasCopy.h"
#include "Support/KeptScreen.h"

namespace Quorvel::Benchmarks {
namespace {

/// A frame of a window that keeps its pixels, in which a small fill changes over a picture that reaches 200 pixels
/// past every edge of the screen, upright or mirrored, as the ground around a room does. Only the fill's square is
/// redrawn, so the frame should cost the same either way, and at any size of the screen.
void KeptWindowFrame(benchmark::State& state, bool mirrored) {
    const SDL_Point screen{static_cast<int>(state.range(0)), static_cast<int>(state.range(1))};
    const auto picture = std::make_shared<Texture>(64, 24, TextureFilter::Point);
    std::ranges::generate(picture->EditPixels(), [n = 0u]() mutable {
        n += 2654435761u;
        return Color32{static_cast<std::uint8_t>(n >> 24), static_cast<std::uint8_t>(n >> 16),
                       static_cast<std::uint8_t>(n >> 8), 255};
    });
    const float left = mirrored ? static_cast<float>(screen.x) + 200 : -200;
    const float right = mirrored ? -200 : static_cast<float>(screen.x) + 200;
    const auto corners = [](Vec2 low, Vec2 high) {
        return std::array{low, Vec2(low.x, high.y), high, Vec2(high.x, low.y)};
    };
    DrawList list{{static_cast<float>(screen.x), static_cast<float>(screen.y)}, {0.1f, 0.1f, 0.2f, 1}};
    list.items = {DrawQuad{corners({left, -200}, {right, static_cast<float>(screen.y) + 200}),
                           picture,
                           picture->Revision(),
                           {0, 0, 1, 1},
                           Color::White()},
                  DrawQuad{corners({300, 300}, {320, 320}), nullptr, 0, {}, {0.9f, 0.3f, 0.2f, 0.5f}}};

    Testing::KeptScreen kept(screen);
    kept.DrawWhole(list);
    long long redrawn = 0;
    int frames = 0;
    MeasureInCanvasCopies(state, [&] {
        std::get<DrawQuad>(list.items[1]).color.g = ++frames % 2 == 0 ? 0.3f : 0.6f;
        redrawn = kept.DrawChanges(list);
    });
    state.counters["redrawn"] = static_cast<double>(redrawn);
}

/// The desktop's size, and two wider than a stretched copy of a picture may be, one of them wider than 4,096 pixels.
void WindowSizes(benchmark::internal::Benchmark* benchmark) {
    benchmark->ArgNames({"width", "height"})->Args({1600, 1000})->Args({4000, 1440})->Args({5120, 1440});
    benchmark->Unit(benchmark::kMicrosecond);
}

BENCHMARK_CAPTURE(KeptWindowFrame, Upright, false)->Apply(WindowSizes);
BENCHMARK_CAPTURE(KeptWindowFrame, Mirrored, true)->Apply(WindowSizes);

}  // namespace
}  // namespace Quorvel::Benchmarks
