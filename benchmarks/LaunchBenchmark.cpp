#include <benchmark/benchmark.h>

#include "Core/Economy.h"
#include "Stopwatch.h"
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

/// A launch to the title with a save of 64,960 one-unit lots, each at a price of its own, side by side with a launch
/// of the shop at every cap; both were saved eight hours before. Each launch also writes its save first. The budget
/// is 1.5 times as long.
void HostileStartUp(benchmark::State& state) {
    const auto launch = [](const Core::SaveState& shop) {
        return SecondsTaken([&] {
            Testing::TestGame game({.save = shop,
                                    .secondsAway = Core::Economy::MaxOfflineSeconds,
                                    .scene = Runtime::ShopSceneKind::MainMenu});
        });
    };
    const Core::SaveState capped = Testing::CappedShop();
    const Core::SaveState hostile = Testing::HostileLotsShop();
    for ([[maybe_unused]] auto round : state) {
        const double cappedSeconds = launch(capped);
        const double hostileSeconds = launch(hostile);
        state.SetIterationTime(hostileSeconds);
        state.counters["capped_seconds"] = cappedSeconds;
        state.counters["ratio"] = hostileSeconds / cappedSeconds;
    }
}
BENCHMARK(HostileStartUp)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace Quorvel::Benchmarks
