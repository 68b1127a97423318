#pragma once

#include <array>
#include <cstdint>

#include "Core/ShopFloor.h"

/// The arithmetic that a step of time does to every cycle of the shop at once, one lane per workplace.
///
/// There are two forms: two lanes at a time, which every x86-64 processor can do (one at a time on a processor without
/// SSE2, such as 64-bit ARM), and four at a time, where the processor has the wider registers. Each lane is worked out
/// alone, in the same operations, and the least of a set of numbers is the same in any order, so the forms agree to
/// the last bit.
namespace Quorvel::Core::CycleLanes {

using Values = LaneArray<double>::Raw;

/// Whether this processor can take four lanes at a time.
bool CanWiden();

/// The least of `std::max(0.0, 1 - progress) / divisor` over the lanes, NaN left out, or infinity. The arrays must be
/// aligned to 16 bytes.
double LeastTimeLeft(const Values& progress, const Values& divisors, bool wide);

struct Moved {
    PlaceSet finished;     // The lanes that have reached `ShopFloor::Finished`.
    double leastTimeLeft;  // As `LeastTimeLeft` gives it, over the other lanes.
};

/// Adds `seconds * steps` to each lane's progress. The lanes that have not finished keep their progress and their
/// rates until the next step, so their least time left is worked out here too, where the processor can divide while
/// it goes on to the jobs. The arrays must be aligned to 16 bytes.
Moved Advance(Values& progress, const Values& steps, const Values& divisors, double seconds, bool wide);

}  // namespace Quorvel::Core::CycleLanes
