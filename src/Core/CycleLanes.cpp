#include "Core/CycleLanes.h"

#include <algorithm>
#include <limits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#define QUORVEL_WIDE_LANES 1
#endif

namespace Quorvel::Core::CycleLanes {
namespace {

constexpr double Infinity = std::numeric_limits<double>::infinity();

#if defined(__SSE2__)

// `_mm_max_pd(x, 0)` is `std::max(0.0, x)` and `_mm_min_pd(x, least)` is `std::min(least, x)`, NaN included.

double LeastTimeLeftNarrow(const Values& progress, const Values& divisors) {
    const __m128d one = _mm_set1_pd(1.0);
    const __m128d zero = _mm_setzero_pd();
    __m128d low = _mm_set1_pd(Infinity);
    __m128d high = low;
    static_assert(Workplace::Lanes % 4 == 0);
    for (int lane = 0; lane < Workplace::Lanes; lane += 4) {
        const __m128d first = _mm_max_pd(_mm_sub_pd(one, _mm_load_pd(&progress[lane])), zero);
        const __m128d second = _mm_max_pd(_mm_sub_pd(one, _mm_load_pd(&progress[lane + 2])), zero);
        low = _mm_min_pd(_mm_div_pd(first, _mm_load_pd(&divisors[lane])), low);
        high = _mm_min_pd(_mm_div_pd(second, _mm_load_pd(&divisors[lane + 2])), high);
    }
    alignas(16) std::array<double, 4> least;
    _mm_store_pd(&least[0], low);
    _mm_store_pd(&least[2], high);
    return std::min(std::min(least[0], least[1]), std::min(least[2], least[3]));
}

std::uint32_t AdvanceNarrow(Values& progress, const Values& steps, double seconds) {
    // Each pair of lanes is looked at as soon as it has moved, and without a branch for each, whose outcome no
    // processor could foresee.
    const __m128d step = _mm_set1_pd(seconds);
    const __m128d bound = _mm_set1_pd(ShopFloor::Finished);
    std::uint32_t lanes = 0;
    for (int lane = 0; lane < Workplace::Lanes; lane += 2) {
        const __m128d moved = _mm_add_pd(_mm_load_pd(&progress[lane]), _mm_mul_pd(step, _mm_load_pd(&steps[lane])));
        _mm_store_pd(&progress[lane], moved);
        lanes |= static_cast<std::uint32_t>(_mm_movemask_pd(_mm_cmple_pd(bound, moved))) << lane;
    }
    return lanes;
}

#else

double LeastTimeLeftNarrow(const Values& progress, const Values& divisors) {
    // Four at a time, so that the compiler may take them in pairs.
    std::array<double, 4> least{Infinity, Infinity, Infinity, Infinity};
    for (int lane = 0; lane < Workplace::Lanes; lane += 4) {
        for (int part = 0; part < 4; ++part) {
            least[part] = std::min(least[part], std::max(0.0, 1 - progress[lane + part]) / divisors[lane + part]);
        }
    }
    return std::min(std::min(least[0], least[1]), std::min(least[2], least[3]));
}

std::uint32_t AdvanceNarrow(Values& progress, const Values& steps, double seconds) {
    std::uint32_t lanes = 0;
    for (int lane = 0; lane < Workplace::Lanes; ++lane) {
        progress[lane] += seconds * steps[lane];
        lanes |= std::uint32_t{progress[lane] >= ShopFloor::Finished} << lane;
    }
    return lanes;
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
    const __m128d pair = _mm_min_pd(_mm256_castpd256_pd128(low), _mm256_extractf128_pd(low, 1));
    return std::min(_mm_cvtsd_f64(pair), _mm_cvtsd_f64(_mm_unpackhi_pd(pair, pair)));
}

[[gnu::target("avx")]] std::uint32_t AdvanceWide(Values& progress, const Values& steps, double seconds) {
    const __m256d step = _mm256_set1_pd(seconds);
    const __m256d bound = _mm256_set1_pd(ShopFloor::Finished);
    std::uint32_t lanes = 0;
    static_assert(Workplace::Lanes % 8 == 0);
    for (int lane = 0; lane < Workplace::Lanes; lane += 8) {
        const __m256d first =
            _mm256_add_pd(_mm256_loadu_pd(&progress[lane]), _mm256_mul_pd(step, _mm256_loadu_pd(&steps[lane])));
        const __m256d second =
            _mm256_add_pd(_mm256_loadu_pd(&progress[lane + 4]), _mm256_mul_pd(step, _mm256_loadu_pd(&steps[lane + 4])));
        _mm256_storeu_pd(&progress[lane], first);
        _mm256_storeu_pd(&progress[lane + 4], second);
        const int low = _mm256_movemask_pd(_mm256_cmp_pd(bound, first, _CMP_LE_OS));
        const int high = _mm256_movemask_pd(_mm256_cmp_pd(bound, second, _CMP_LE_OS));
        lanes |= static_cast<std::uint32_t>(low | high << 4) << lane;
    }
    return lanes;
}

#endif

}  // namespace

bool CanWiden() {
#if defined(QUORVEL_WIDE_LANES)
    static const bool wide = [] {
        __builtin_cpu_init();
        return __builtin_cpu_supports("avx") != 0;
    }();
    return wide;
#else
    return false;
#endif
}

double LeastTimeLeft(const Values& progress, const Values& divisors, bool wide) {
#if defined(QUORVEL_WIDE_LANES)
    if (wide) return LeastTimeLeftWide(progress, divisors);
#endif
    return LeastTimeLeftNarrow(progress, divisors);
}

std::uint32_t Advance(Values& progress, const Values& steps, double seconds, bool wide) {
#if defined(QUORVEL_WIDE_LANES)
    if (wide) return AdvanceWide(progress, steps, seconds);
#endif
    return AdvanceNarrow(progress, steps, seconds);
}

}  // namespace Quorvel::Core::CycleLanes
