/*
 * Times the redraw of a furnished room in canvas copies and counts the allocations made meanwhile
 * on the same thread, for every pairing of room and theme.
 */
#include <array>

#include "AllocationCount.h"
#include "CanvasCopy.h"
#include "Presentation/PixelWorkshop.h"
#include "Support/BusyShop.h"

namespace Quorvel::Benchmarks {
namespace {

/// Redraws a room with everything in it, far from home. The budget is 30 canvas copies and no allocation.
void RedrawRoom(benchmark::State& state) {
    constexpr std::array Decor{9, 9, 9, 9, 9, 9};
    Presentation::PixelWorkshop workshop(Testing::NumberedAtlas());
    workshop.SetCustomization(std::nullopt, Decor, {.hat = 1, .familiar = 2, .hairStyle = 6});
    workshop.SetLocation(4);
    workshop.SetCounterLevel(500);
    auto inputs = Testing::BusyShop(static_cast<int>(state.range(0)));
    inputs.theme = static_cast<int>(state.range(1));

    std::int64_t allocations = 0;
    MeasureInCanvasCopies(state, [&] {
        // The count never resets, so only the difference belongs to this redraw; the sample list
        // grows outside it.
        const std::int64_t before = AllocationCount();
        inputs.time += 0.05f;
        workshop.Render(inputs);
        allocations += AllocationCount() - before;
    });
    // A total over all iterations rather than a mean, so even one stray allocation shows.
    state.counters["allocations"] = static_cast<double>(allocations);
}
BENCHMARK(RedrawRoom)
    ->ArgNames({"room", "theme"})
    ->ArgsProduct({benchmark::CreateDenseRange(0, Presentation::ViewRoomCount - 1, 1), {0, 1}})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Quorvel::Benchmarks
