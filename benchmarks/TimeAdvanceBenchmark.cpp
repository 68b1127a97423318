#include <benchmark/benchmark.h>

#include "AllocationCount.h"
#include "Core/Economy.h"
#include "Stopwatch.h"
#include "Support/LiteralShop.h"
#include "Support/Shops.h"

namespace Quorvel::Benchmarks {
namespace {

/// Eight hours away from a shop at every cap, side by side with the literal form. The budget is a speed-up of 35.
void CatchUp(benchmark::State& state) {
    const Core::SaveState shop = Testing::CappedShop();
    for ([[maybe_unused]] auto _ : state) {
        Core::Economy tuned(shop);
        Core::Economy literal(shop);
        const double tunedSeconds = SecondsTaken([&] { tuned.Tick(Core::Economy::MaxOfflineSeconds); });
        const double literalSeconds =
            SecondsTaken([&] { Testing::LiteralShop(literal).Tick(Core::Economy::MaxOfflineSeconds); });
        if (tuned.State() != literal.State()) return state.SkipWithError("The two forms left different shops.");
        state.SetIterationTime(tunedSeconds);
        state.counters["literal_seconds"] = literalSeconds;
        state.counters["speed_up"] = literalSeconds / tunedSeconds;
    }
}
BENCHMARK(CatchUp)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);

/// One frame of a shop at every cap. The budget is no allocation.
void TickFrame(benchmark::State& state) {
    Core::Economy game(Testing::CappedShop());
    game.Tick(1);
    std::int64_t allocations = 0;
    for ([[maybe_unused]] auto _ : state) {
        const std::int64_t before = AllocationCount();
        game.Tick(1.0 / 60);
        allocations += AllocationCount() - before;
    }
    state.counters["allocations"] = static_cast<double>(allocations);
}
BENCHMARK(TickFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Quorvel::Benchmarks
