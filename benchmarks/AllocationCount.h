#pragma once

#include <cstdint>

namespace Quorvel::Benchmarks {

/// How many times this thread has called `new` so far.
std::int64_t AllocationCount();

}  // namespace Quorvel::Benchmarks
