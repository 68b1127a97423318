#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "Presentation/Canvas.h"

// The yardstick for anything that happens once a frame: one plain copy of the room canvas. A cost in copies
// means much the same on a slow machine as on a fast one.
namespace Quorvel::Benchmarks {

template <class Work>
double SecondsTaken(Work&& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

/// Unlike the mean, it is not moved by the odd sample during which the machine did something else.
inline double Median(std::vector<double> samples) {
    const auto middle = samples.begin() + std::ssize(samples) / 2;
    std::ranges::nth_element(samples, middle);
    return *middle;
}

/// The time of one copy of the canvas, both ends of it warm in the cache.
inline double CanvasCopySeconds() {
    std::vector<Color32> from(Presentation::Canvas::Width * Presentation::Canvas::Height, Color32::Hex(0x232431));
    std::vector<Color32> to(from.size());
    std::vector<double> samples(201);
    for (double& sample : samples) {
        sample = SecondsTaken([&] {
            benchmark::DoNotOptimize(from.data());
            std::copy(from.begin(), from.end(), to.begin());
            benchmark::DoNotOptimize(to.data());
        });
    }
    return Median(std::move(samples));
}

/// Runs the benchmark's loop over `work` and reports its cost as the counter "copies".
template <class Work>
void MeasureInCanvasCopies(benchmark::State& state, Work work) {
    std::vector<double> samples;
    samples.reserve(state.max_iterations);
    for ([[maybe_unused]] auto iteration : state) samples.push_back(SecondsTaken(work));
    state.counters["copies"] = Median(std::move(samples)) / CanvasCopySeconds();
}

}  // namespace Quorvel::Benchmarks
