#pragma once

#include <chrono>

namespace Quorvel::Benchmarks {

/// The seconds of real time that `work()` takes.
template <typename Work>
double SecondsTaken(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace Quorvel::Benchmarks
