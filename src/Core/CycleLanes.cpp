/*
 * Moves the progress of all workplaces by one span of time and finds how soon the next unfinished
 * one will end. `Advance` and `LeastTimeLeft` only choose between a narrow and a wide form, by the
 * flag the caller passes in. The narrow form is built from SSE2 or, failing that, from plain
 * scalar code. All forms must treat NaN, zero divisors and finished lanes alike, so a change to
 * one belongs in the others too.
 */
#include "Core/CycleLanes.h"

#include <algorithm>
#include <limits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
// Guards both the AVX functions and the calls to them, since the target attribute and the
// processor builtins need a GNU-compatible compiler.
#define QUORVEL_WIDE_LANES 1
#endif

namespace Quorvel::Core::CycleLanes {
namespace {

constexpr double Infinity = std::numeric_limits<double>::infinity();

#if defined(__SSE2__)

// `_mm_max_pd(x, 0)` is `std::max(0.0, x)` and `_mm_min_pd(x, least)` is `std::min(least, x)`, NaN included. A time
// left with every bit set is NaN, which leaves out the lane.

double LeastTimeLeftNarrow(const Values& progress, const Values& divisors) {
    const __m128d one = _mm_set1_pd(1.0);
    const __m128d zero = _mm_setzero_pd();
    // Infinity is the neutral start for a minimum, and stays the answer if no lane counts. Two
    // running minima let the two halves of each round proceed without waiting for each other.
    __m128d low = _mm_set1_pd(Infinity);
    __m128d high = low;
    static_assert(Workplace::Lanes % 4 == 0);
    for (int lane = 0; lane < Workplace::Lanes; lane += 4) {
        // With zero as the second operand, a NaN progress becomes 0 and progress beyond 1 gives no
        // negative time.
        const __m128d first = _mm_max_pd(_mm_sub_pd(one, _mm_load_pd(&progress[lane])), zero);
        const __m128d second = _mm_max_pd(_mm_sub_pd(one, _mm_load_pd(&progress[lane + 2])), zero);
        // The running minimum must stay the second operand, which is what the instruction returns
        // when either is NaN. Swapped, a NaN lane would wipe out the least found so far. A lane at
        // 0.75 with divisor 0.5 gives 0.25 / 0.5 = 0.5 seconds; one at 0.25 with divisor 0 gives
        // infinity and never wins.
        low = _mm_min_pd(_mm_div_pd(first, _mm_load_pd(&divisors[lane])), low);
        high = _mm_min_pd(_mm_div_pd(second, _mm_load_pd(&divisors[lane + 2])), high);
    }
    // The aligned stores below fault on an address that is not a multiple of 16.
    alignas(16) std::array<double, 4> least;
    _mm_store_pd(&least[0], low);
    _mm_store_pd(&least[2], high);
    return std::min(std::min(least[0], least[1]), std::min(least[2], least[3]));
}

Moved AdvanceNarrow(Values& progress, const Values& steps, const Values& divisors, double seconds) {
    // Each pair of lanes is looked at as soon as it has moved, and without a branch for each, whose outcome no
    // processor could foresee.
    const __m128d step = _mm_set1_pd(seconds);
    const __m128d bound = _mm_set1_pd(ShopFloor::Finished);
    const __m128d one = _mm_set1_pd(1.0);
    const __m128d zero = _mm_setzero_pd();
    __m128d least = _mm_set1_pd(Infinity);
    std::uint32_t finished = 0;
    for (int lane = 0; lane < Workplace::Lanes; lane += 2) {
        const __m128d moved = _mm_add_pd(_mm_load_pd(&progress[lane]), _mm_mul_pd(step, _mm_load_pd(&steps[lane])));
        _mm_store_pd(&progress[lane], moved);
        const __m128d ends = _mm_cmple_pd(bound, moved);
        // The mask has one bit per lane of the pair, moved up to the lane's own place. If only the
        // second lane of the pair at 6 ends, the mask is 2, and 2 << 6 sets bit 7.
        finished |= static_cast<std::uint32_t>(_mm_movemask_pd(ends)) << lane;
        const __m128d left = _mm_div_pd(_mm_max_pd(_mm_sub_pd(one, moved), zero), _mm_load_pd(&divisors[lane]));
        // `ends` is all ones for a finished lane, so the OR turns its time into NaN and the
        // minimum passes over it.
        least = _mm_min_pd(_mm_or_pd(left, ends), least);
    }
    return {PlaceSet(finished), std::min(_mm_cvtsd_f64(least), _mm_cvtsd_f64(_mm_unpackhi_pd(least, least)))};
}

#else

double LeastTimeLeftNarrow(const Values& progress, const Values& divisors) {
    // Four at a time, so that the compiler may take them in pairs.
    std::array<double, 4> least{Infinity, Infinity, Infinity, Infinity};
    for (int lane = 0; lane < Workplace::Lanes; lane += 4) {
        for (int part = 0; part < 4; ++part) {
            // `std::min` keeps its first argument when the second is NaN, so the order of the
            // arguments matters here as well.
            least[part] = std::min(least[part], std::max(0.0, 1 - progress[lane + part]) / divisors[lane + part]);
        }
    }
    return std::min(std::min(least[0], least[1]), std::min(least[2], least[3]));
}

Moved AdvanceNarrow(Values& progress, const Values& steps, const Values& divisors, double seconds) {
    Moved moved{PlaceSet(), Infinity};
    for (int lane = 0; lane < Workplace::Lanes; ++lane) {
        progress[lane] += seconds * steps[lane];
        if (progress[lane] >= ShopFloor::Finished) {
            moved.finished.Add(Place(lane));
        } else {
            moved.leastTimeLeft = std::min(moved.leastTimeLeft, std::max(0.0, 1 - progress[lane]) / divisors[lane]);
        }
    }
    return moved;
}

#endif

#if defined(QUORVEL_WIDE_LANES)

// As the narrow forms, four lanes at a time. The arrays may be aligned to no more than 16 bytes.

[[gnu::target("avx")]] double LeastTimeLeftWide(const Values& progress, const Values& divisors) {
    const __m256d one = _mm256_set1_pd(1.0);
    const __m256d zero = _mm256_setzero_pd();
    __m256d low = _mm256_set1_pd(Infinity);
    __m256d high = low;
    static_assert(Workplace::Lanes % 8 == 0);
    for (int lane = 0; lane < Workplace::Lanes; lane += 8) {
        const __m256d first = _mm256_max_pd(_mm256_sub_pd(one, _mm256_loadu_pd(&progress[lane])), zero);
        const __m256d second = _mm256_max_pd(_mm256_sub_pd(one, _mm256_loadu_pd(&progress[lane + 4])), zero);
        low = _mm256_min_pd(_mm256_div_pd(first, _mm256_loadu_pd(&divisors[lane])), low);
        high = _mm256_min_pd(_mm256_div_pd(second, _mm256_loadu_pd(&divisors[lane + 4])), high);
    }
    low = _mm256_min_pd(low, high);
    // Folds four values to two and then to one; the order does not affect the minimum.
    const __m128d pair = _mm_min_pd(_mm256_castpd256_pd128(low), _mm256_extractf128_pd(low, 1));
    return std::min(_mm_cvtsd_f64(pair), _mm_cvtsd_f64(_mm_unpackhi_pd(pair, pair)));
}

[[gnu::target("avx")]] Moved AdvanceWide(Values& progress, const Values& steps, const Values& divisors,
                                         double seconds) {
    // Only AVX is enabled for this function. Enabling FMA as well could let the compiler fuse the
    // multiplication and addition below into one rounding, and the last bit could then differ from
    // the narrow form.
    const __m256d step = _mm256_set1_pd(seconds);
    const __m256d bound = _mm256_set1_pd(ShopFloor::Finished);
    const __m256d one = _mm256_set1_pd(1.0);
    const __m256d zero = _mm256_setzero_pd();
    __m256d low = _mm256_set1_pd(Infinity);
    __m256d high = low;
    std::uint32_t finished = 0;
    static_assert(Workplace::Lanes % 8 == 0);
    for (int lane = 0; lane < Workplace::Lanes; lane += 8) {
        const __m256d first =
            _mm256_add_pd(_mm256_loadu_pd(&progress[lane]), _mm256_mul_pd(step, _mm256_loadu_pd(&steps[lane])));
        const __m256d second =
            _mm256_add_pd(_mm256_loadu_pd(&progress[lane + 4]), _mm256_mul_pd(step, _mm256_loadu_pd(&steps[lane + 4])));
        _mm256_storeu_pd(&progress[lane], first);
        _mm256_storeu_pd(&progress[lane + 4], second);
        // The same ordered comparison as `_mm_cmple_pd`, so a NaN progress is not finished in
        // either form.
        const __m256d firstEnds = _mm256_cmp_pd(bound, first, _CMP_LE_OS);
        const __m256d secondEnds = _mm256_cmp_pd(bound, second, _CMP_LE_OS);
        // The second group's four bits sit above the first's before both move to the lane. At lane
        // 8, the third lane of the second group gives 4 << 4 << 8, which is bit 14.
        finished |= static_cast<std::uint32_t>(_mm256_movemask_pd(firstEnds) | _mm256_movemask_pd(secondEnds) << 4)
                    << lane;
        const __m256d firstLeft =
            _mm256_div_pd(_mm256_max_pd(_mm256_sub_pd(one, first), zero), _mm256_loadu_pd(&divisors[lane]));
        const __m256d secondLeft =
            _mm256_div_pd(_mm256_max_pd(_mm256_sub_pd(one, second), zero), _mm256_loadu_pd(&divisors[lane + 4]));
        low = _mm256_min_pd(_mm256_or_pd(firstLeft, firstEnds), low);
        high = _mm256_min_pd(_mm256_or_pd(secondLeft, secondEnds), high);
    }
    low = _mm256_min_pd(low, high);
    const __m128d pair = _mm_min_pd(_mm256_castpd256_pd128(low), _mm256_extractf128_pd(low, 1));
    return {PlaceSet(finished), std::min(_mm_cvtsd_f64(pair), _mm_cvtsd_f64(_mm_unpackhi_pd(pair, pair)))};
}

#endif

}  // namespace

bool CanWiden() {
#if defined(QUORVEL_WIDE_LANES)
    // The processor is asked once and the answer kept. The explicit init call matters if this runs
    // before static constructors have.
    static const bool wide = [] {
        __builtin_cpu_init();
        return __builtin_cpu_supports("avx") != 0;
    }();
    return wide;
#else
    return false;
#endif
}

double LeastTimeLeft(const Values& progress, const Values& divisors, [[maybe_unused]] bool wide) {
#if defined(QUORVEL_WIDE_LANES)
    // `wide` may be true only where `CanWiden` returned true; elsewhere the AVX instructions would
    // stop the program.
    if (wide) return LeastTimeLeftWide(progress, divisors);
#endif
    return LeastTimeLeftNarrow(progress, divisors);
}

Moved Advance(Values& progress, const Values& steps, const Values& divisors, double seconds,
              [[maybe_unused]] bool wide) {
#if defined(QUORVEL_WIDE_LANES)
    if (wide) return AdvanceWide(progress, steps, divisors, seconds);
#endif
    return AdvanceNarrow(progress, steps, divisors, seconds);
}

}  // namespace Quorvel::Core::CycleLanes
