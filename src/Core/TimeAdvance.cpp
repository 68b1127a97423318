#include "Core/TimeAdvance.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <span>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#define QUORVEL_WIDE_LANES 1
#endif

#include "Core/Bounds.h"

namespace Quorvel::Core {
namespace {

constexpr double Infinity = std::numeric_limits<double>::infinity();

#if !defined(__SSE2__)
/// The least of the values, NaN left out.
double Least(const std::array<double, Workplace::Lanes>& values) {
    // Four at a time, so that the compiler may take them in pairs.
    std::array<double, 4> least{Infinity, Infinity, Infinity, Infinity};
    for (std::size_t lane = 0; lane < values.size(); lane += least.size()) {
        for (std::size_t part = 0; part < least.size(); ++part)
            least[part] = std::min(least[part], values[lane + part]);
    }
    return std::min(std::min(least[0], least[1]), std::min(least[2], least[3]));
}

/// The lanes whose value is at least `limit`.
IndexSet AtLeast(const std::array<double, Workplace::Lanes>& values, double limit) {
    std::uint32_t lanes = 0;
    for (int lane = 0; lane < Workplace::Lanes; ++lane) lanes |= std::uint32_t{values[lane] >= limit} << lane;
    return IndexSet(lanes);
}
#endif

#if defined(QUORVEL_WIDE_LANES)
// As the two-lane forms below, four lanes at a time, on a processor that can. Each lane is worked out alone, and the
// least of a set of numbers is the same in any order, so the results are the same to the last bit.

[[gnu::target("avx")]] double LeastTimeLeftWide(const double* progress, const double* divisors) {
    const __m256d one = _mm256_set1_pd(1.0);
    const __m256d zero = _mm256_setzero_pd();
    __m256d low = _mm256_set1_pd(Infinity);
    __m256d high = low;
    static_assert(Workplace::Lanes % 8 == 0);
    for (int lane = 0; lane < Workplace::Lanes; lane += 8) {
        const __m256d first = _mm256_max_pd(_mm256_sub_pd(one, _mm256_load_pd(progress + lane)), zero);
        const __m256d second = _mm256_max_pd(_mm256_sub_pd(one, _mm256_load_pd(progress + lane + 4)), zero);
        low = _mm256_min_pd(_mm256_div_pd(first, _mm256_load_pd(divisors + lane)), low);
        high = _mm256_min_pd(_mm256_div_pd(second, _mm256_load_pd(divisors + lane + 4)), high);
    }
    low = _mm256_min_pd(low, high);
    const __m128d pair = _mm_min_pd(_mm256_castpd256_pd128(low), _mm256_extractf128_pd(low, 1));
    return std::min(_mm_cvtsd_f64(pair), _mm_cvtsd_f64(_mm_unpackhi_pd(pair, pair)));
}

[[gnu::target("avx")]] std::uint32_t AdvanceWide(double* progress, const double* steps, double seconds) {
    const __m256d step = _mm256_set1_pd(seconds);
    const __m256d bound = _mm256_set1_pd(ShopFloor::Finished);
    std::uint32_t lanes = 0;
    static_assert(Workplace::Lanes % 4 == 0);
    for (int lane = 0; lane < Workplace::Lanes; lane += 4) {
        const __m256d moved =
            _mm256_add_pd(_mm256_load_pd(progress + lane), _mm256_mul_pd(step, _mm256_load_pd(steps + lane)));
        _mm256_store_pd(progress + lane, moved);
        lanes |= static_cast<std::uint32_t>(_mm256_movemask_pd(_mm256_cmp_pd(bound, moved, _CMP_LE_OS))) << lane;
    }
    return lanes;
}
#endif

}  // namespace

TimeAdvance::TimeAdvance(Economy& game) : game_(game), floor_(game) {
    SaveState& state = game.State();
    Watch(state.boostRemaining, true);
    Watch(state.rewardCooldown, true);
    for (int manager = 0; manager < Catalogue::ManagerCount; ++manager) {
        Watch(state.managers[manager].activeRemaining, true);
        Watch(state.managers[manager].cooldownRemaining, false);
    }
    for (int recipe = 0; recipe < Catalogue::RecipeCount; ++recipe) Watch(state.recipes[recipe].tapCooldown, false);
    for (int room = 0; room < Catalogue::RoomCount; ++room) {
        Watch(state.roomProcessors[room].tapCooldown, false);
        Watch(state.deliveries[room].tapCooldown, false);
    }
    Watch(state.counter.tapCooldown, false);
    for (int lane = 0; lane < Workplace::Lanes; ++lane) SetLane(lane, false);
}

void TimeAdvance::Watch(double& remaining, bool endsStep) {
    // Only the player winds timers up, so one that stands at zero stays there.
    if (remaining != 0) timers_[timerCount_++] = {&remaining, endsStep};
}

void TimeAdvance::Run(double seconds) {
    for (StartJobs(); IsRunning(seconds); StartJobs()) {
        const double step = std::min(seconds, TimeToNextEvent());
        // Cycles move before the timers do, so a boost that ends on this step still counts for all of it.
        const IndexSet finished = AdvanceCycles(step);
        Decay(step);
        finished.ForEach([this](int place) { floor_.Complete(place); });
        seconds -= step;
    }
}

void TimeAdvance::StartJobs() {
    // A job left from before may run at another speed than the new ones, but those are all alike.
    const IndexSet firstJobs = floor_.StartJobs() - restarted_;
    restarted_ = restarted_ | firstJobs;
    rated_ = rated_ - firstJobs;

    const IndexSet working = floor_.Working();
    const IndexSet unrated = working - rated_;
    unrated.ForEach([this](int place) {
        rates_[place] = ReadRate(place);
        rated_.Add(place);
    });
    (unrated | (working - running_)).ForEach([this](int place) { SetLane(place, true); });
    (running_ - working).ForEach([this](int place) { SetLane(place, false); });
}

double TimeAdvance::ReadRate(int place) const {
    if (Workplace::IsProducer(place)) return game_.ProducerCycleRate(place);
    if (place == Workplace::Counter) return game_.CounterCycleRate();
    const int room = Workplace::RoomOf(place);
    return place == Workplace::Crafting(room) ? game_.ProcessorCycleRate(room) : game_.DeliveryCycleRate(room);
}

void TimeAdvance::SetLane(int place, bool running) {
    running_.Set(place, running);
    // An idle lane's time left is then infinite, or NaN, and neither is ever the least.
    divisors_[place] = running ? rates_[place] : 0.0;
    steps_[place] = running ? rates_[place] : -0.0;
}

double TimeAdvance::TimeToNextEvent() {
    const Lanes<double>& progress = floor_.Progress();
#if defined(QUORVEL_WIDE_LANES)
    if (wide_) {
        double next = LeastTimeLeftWide(progress.data(), divisors_.data());
        for (const Timer& timer : std::span(timers_.data(), timerCount_)) {
            if (timer.endsStep && IsRunning(*timer.remaining)) next = std::min(next, *timer.remaining);
        }
        return next;
    }
#endif
#if defined(__SSE2__)
    // As below, in one pass: `_mm_max_pd(x, 0)` is `std::max(0.0, x)` and `_mm_min_pd(x, least)` is
    // `std::min(least, x)`, NaN included, and the lanes fall to the same four minima as in `Least`.
    const __m128d one = _mm_set1_pd(1.0);
    const __m128d zero = _mm_setzero_pd();
    __m128d low = _mm_set1_pd(Infinity);
    __m128d high = low;
    static_assert(Workplace::Lanes % 4 == 0);
    for (int lane = 0; lane < Workplace::Lanes; lane += 4) {
        const __m128d first = _mm_max_pd(_mm_sub_pd(one, _mm_load_pd(&progress[lane])), zero);
        const __m128d second = _mm_max_pd(_mm_sub_pd(one, _mm_load_pd(&progress[lane + 2])), zero);
        low = _mm_min_pd(_mm_div_pd(first, _mm_load_pd(&divisors_[lane])), low);
        high = _mm_min_pd(_mm_div_pd(second, _mm_load_pd(&divisors_[lane + 2])), high);
    }
    alignas(16) std::array<double, 4> least;
    _mm_store_pd(&least[0], low);
    _mm_store_pd(&least[2], high);
    double next = std::min(std::min(least[0], least[1]), std::min(least[2], least[3]));
#else
    Lanes<double> left;
    for (int lane = 0; lane < Workplace::Lanes; ++lane)
        left[lane] = std::max(0.0, 1 - progress[lane]) / divisors_[lane];
    double next = Least(left);
#endif
    for (const Timer& timer : std::span(timers_.data(), timerCount_)) {
        if (timer.endsStep && IsRunning(*timer.remaining)) next = std::min(next, *timer.remaining);
    }
    return next;
}

/// Returns the workplaces whose cycles have reached their end.
IndexSet TimeAdvance::AdvanceCycles(double seconds) {
    // Progress may overshoot 1 here, because completing the cycle sets it back to 0 within this step.
    Lanes<double>& progress = floor_.Progress();
#if defined(QUORVEL_WIDE_LANES)
    if (wide_) return IndexSet(AdvanceWide(progress.data(), steps_.data(), seconds)) & running_;
#endif
#if defined(__SSE2__)
    // As below, with each pair of lanes looked at as soon as it has moved, and without a branch for each, whose
    // outcome no processor could foresee.
    const __m128d step = _mm_set1_pd(seconds);
    const __m128d bound = _mm_set1_pd(ShopFloor::Finished);
    std::uint32_t lanes = 0;
    for (int lane = 0; lane < Workplace::Lanes; lane += 2) {
        const __m128d moved = _mm_add_pd(_mm_load_pd(&progress[lane]), _mm_mul_pd(step, _mm_load_pd(&steps_[lane])));
        _mm_store_pd(&progress[lane], moved);
        lanes |= static_cast<std::uint32_t>(_mm_movemask_pd(_mm_cmple_pd(bound, moved))) << lane;
    }
    return IndexSet(lanes) & running_;
#else
    for (int lane = 0; lane < Workplace::Lanes; ++lane) progress[lane] += seconds * steps_[lane];
    return AtLeast(progress, ShopFloor::Finished) & running_;
#endif
}

void TimeAdvance::Decay(double seconds) {
    for (int index = timerCount_ - 1; index >= 0; --index) {
        const Timer timer = timers_[index];
        *timer.remaining = std::max(0.0, *timer.remaining - seconds);
        if (IsRunning(*timer.remaining)) continue;
        if (timer.endsStep) rated_ = {};
        if (*timer.remaining == 0) timers_[index] = timers_[--timerCount_];
    }
}

}  // namespace Quorvel::Core
