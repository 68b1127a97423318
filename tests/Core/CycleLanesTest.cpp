#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

#include "Core/CycleLanes.h"

namespace Quorvel::Core {
namespace {

using CycleLanes::Values;

constexpr double Infinity = std::numeric_limits<double>::infinity();

struct Lanes {
    alignas(16) Values progress;
    alignas(16) Values divisors;
    alignas(16) Values steps;
};

/// Lanes as a step finds them: running at rates near and far from 1, idle, at the start or end of a cycle, or past
/// its end, where the time left is 0, infinite or NaN.
Lanes RandomLanes(std::mt19937_64& random) {
    const double rates[] = {1e-300, 1e-9, 0.004, 0.25, 1, 3.5, 1e9, 1e300, std::numeric_limits<double>::denorm_min()};
    const double marks[] = {0, 1, ShopFloor::Finished, 1.5, 0.5};
    Lanes lanes;
    for (int lane = 0; lane < Workplace::Lanes; ++lane) {
        const bool running = random() % 4 != 0;
        const double rate =
            random() % 3 == 0 ? rates[random() % std::size(rates)] : std::uniform_real_distribution(1e-4, 50.0)(random);
        lanes.progress[lane] =
            random() % 3 == 0 ? marks[random() % std::size(marks)] : std::uniform_real_distribution(0.0, 1.0)(random);
        lanes.divisors[lane] = running ? rate : 0.0;
        lanes.steps[lane] = running ? rate : -0.0;
    }
    return lanes;
}

/// The same, one lane at a time in the plain way, over the lanes not in `leftOut`.
double PlainLeastTimeLeft(const Values& progress, const Values& divisors, std::uint32_t leftOut = 0) {
    double least = Infinity;
    for (int lane = 0; lane < Workplace::Lanes; ++lane) {
        if ((leftOut >> lane & 1) == 0) least = std::min(least, std::max(0.0, 1 - progress[lane]) / divisors[lane]);
    }
    return least;
}

std::uint32_t PlainAdvance(Values& progress, const Values& steps, double seconds) {
    std::uint32_t finished = 0;
    for (int lane = 0; lane < Workplace::Lanes; ++lane) {
        progress[lane] += seconds * steps[lane];
        if (progress[lane] >= ShopFloor::Finished) finished |= 1u << lane;
    }
    return finished;
}

TEST(CycleLanes, EveryFormAgreesWithThePlainOneToTheLastBit) {
    std::vector<bool> forms{false};
    if (CycleLanes::CanWiden()) forms.push_back(true);
    std::mt19937_64 random(7);
    for (int trial = 0; trial < 20'000; ++trial) {
        Lanes lanes = RandomLanes(random);
        const double seconds = trial % 5 == 0 ? 1e-12 : std::uniform_real_distribution(0.0, 30.0)(random);
        alignas(16) Values expected = lanes.progress;
        const std::uint32_t expectedFinished = PlainAdvance(expected, lanes.steps, seconds);
        for (const bool wide : forms) {
            SCOPED_TRACE(testing::Message() << "trial " << trial << (wide ? ", four lanes at a time" : ""));
            EXPECT_EQ(std::bit_cast<std::uint64_t>(CycleLanes::LeastTimeLeft(lanes.progress, lanes.divisors, wide)),
                      std::bit_cast<std::uint64_t>(PlainLeastTimeLeft(lanes.progress, lanes.divisors)));
            alignas(16) Values moved = lanes.progress;
            const CycleLanes::Moved result = CycleLanes::Advance(moved, lanes.steps, lanes.divisors, seconds, wide);
            EXPECT_EQ(result.finished.Bits(), expectedFinished);
            // Of the lanes that go on, as the next step would find them.
            EXPECT_EQ(std::bit_cast<std::uint64_t>(result.leastTimeLeft),
                      std::bit_cast<std::uint64_t>(PlainLeastTimeLeft(expected, lanes.divisors, expectedFinished)));
            for (int lane = 0; lane < Workplace::Lanes; ++lane) {
                ASSERT_EQ(std::bit_cast<std::uint64_t>(moved[lane]), std::bit_cast<std::uint64_t>(expected[lane]))
                    << "lane " << lane;
            }
        }
    }
}

TEST(CycleLanes, NoRunningLaneHasNoEnd) {
    alignas(16) Values progress{};
    alignas(16) Values divisors{};
    progress[3] = 1;  // An idle lane at its end is NaN, which is never the least.
    for (const bool wide : {false, CycleLanes::CanWiden()})
        EXPECT_EQ(CycleLanes::LeastTimeLeft(progress, divisors, wide), Infinity);
}

}  // namespace
}  // namespace Quorvel::Core
