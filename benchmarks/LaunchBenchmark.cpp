#include <benchmark/benchmark.h>

#include "Support/TestGame.h"

namespace Quorvel::Benchmarks {
namespace {

/// A first launch, from nothing loaded to the title screen drawn once by the software renderer.
void LaunchToTitle(benchmark::State& state) {
    for ([[maybe_unused]] auto round : state) {
        Testing::TestGame game({.save = std::nullopt, .scene = Runtime::ShopSceneKind::MainMenu, .showSplash = true});
        benchmark::DoNotOptimize(game.Capture());
    }
}
BENCHMARK(LaunchToTitle)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace Quorvel::Benchmarks
