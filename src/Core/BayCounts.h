/*
 * Keeps one int count for each bay and compares, caps and sums them four at a time, with SSE2
 * where it is available and with plain loops elsewhere. BayCounts owns the whole array; Room lifts
 * one room's four counts out as a RoomCounts value, and SetRoom writes a changed value back.
 * Comparisons return bay sets, so a caller can test many bays without looping over counts. The two
 * branches must give the same results, so a change to a method in one belongs in the other too.
 */
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>

#include "Core/FloorIndex.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace Quorvel::Core {

/// Four counts side by side, those of one crafting room's bays, looked at and moved at once.
class RoomCounts {
public:
    static constexpr int Size = 4;
    static_assert(BaysPerRoom == Size,
                  "RoomCounts holds the counts of a room's BaysPerRoom bays in one register of "
                  "four: give it a wider register to give a room more bays.");

    /// All four at 0.
    RoomCounts();
    /// Reads the four counts from `counts`, which must be aligned to 16 bytes.
    static RoomCounts Load(const int* counts);
    void Store(int* counts) const;

    friend RoomCounts operator+(RoomCounts left, RoomCounts right);
    friend RoomCounts operator-(RoomCounts left, RoomCounts right);
    /// Each count the less of the two, and then 0 if that is below 0.
    static RoomCounts LeastAboveZero(RoomCounts left, RoomCounts right);

    RoomBaySet Positive() const;
    RoomBaySet Zero() const;
    RoomBaySet Below(RoomCounts limits) const;
    RoomBaySet Equal(int value) const;
    int Total() const;
    int Largest() const;
    /// Each count, or `limit` if that is less.
    RoomCounts UpTo(int limit) const;

private:
#if defined(__SSE2__)
    explicit RoomCounts(__m128i counts) : counts_(counts) {}
    // Expects a comparison's result, each lane all ones or all zeros. It gathers the lanes' top
    // bits, lane 0 into bit 0, so true, false, true, false gives binary 0101, the set of room bays
    // 0 and 2.
    static RoomBaySet Mask(__m128i lanes) {
        return RoomBaySet(static_cast<std::uint32_t>(_mm_movemask_ps(_mm_castsi128_ps(lanes))));
    }
    __m128i counts_;
#else
    std::array<int, Size> counts_;
#endif
};

/// A count for each bay, side by side, so that the counts of every recipe can be looked at and moved at once.
class alignas(16) BayCounts {
public:
    int& operator[](Bay bay) { return counts_[bay.Value()]; }
    int operator[](Bay bay) const { return counts_[bay.Value()]; }
    int* begin() { return counts_.data(); }
    int* end() { return counts_.data() + counts_.size(); }
    const int* begin() const { return counts_.data(); }
    const int* end() const { return counts_.data() + counts_.size(); }

    /// The bays whose count is above 0.
    BaySet Positive() const;
    /// The least count above 0, or the largest `int` if there is none.
    int LeastPositive() const;
    /// The bays whose count is below their limit.
    BaySet Below(const BayCounts& limits) const;
    BayCounts& operator-=(const BayCounts& amounts);
    /// Adds the amounts, none of them below 0, and keeps each count at most `limit`. The counts and the limit must be
    /// small enough for each sum to fit.
    void AddUpTo(const BayCounts& amounts, int limit);
    /// The sum of the counts, which must fit.
    int Total() const;

    /// The counts of a room's bays.
    RoomCounts Room(CraftRoom room) const { return RoomCounts::Load(&counts_[BayOf(room, RoomBay(0)).Value()]); }
    // Overwrites four counts in a row from the room's first bay. That bay's index must be a
    // multiple of four, or the aligned store would miss its 16-byte boundary.
    void SetRoom(CraftRoom room, RoomCounts counts) { counts.Store(&counts_[BayOf(room, RoomBay(0)).Value()]); }

private:
    // The loops below step by this much and handle a full register each time, so Bay::Count must
    // be a multiple of it or the last step would run past the array.
    static constexpr int Width = RoomCounts::Size;  // Counts to a register, a room's.

    // Starts at all zeros. As the only member of a class aligned to 16 bytes, it puts every fourth
    // count on the boundary that the aligned loads need.
    std::array<int, Bay::Count> counts_{};
};

#if defined(__SSE2__)

inline BaySet BayCounts::Positive() const {
    std::uint32_t bits = 0;
    for (int first = 0; first < Bay::Count; first += Width) {
        const __m128i counts = _mm_load_si128(reinterpret_cast<const __m128i*>(&counts_[first]));
        const __m128i above = _mm_cmpgt_epi32(counts, _mm_setzero_si128());
        // Shifts the block's four bits to their place in the whole set: bay 6 is lane 2 of the
        // block that starts at 4, so its bit 2 becomes bit 6.
        bits |= static_cast<std::uint32_t>(_mm_movemask_ps(_mm_castsi128_ps(above))) << first;
    }
    return BaySet(bits);
}

// Keeps a running minimum in each lane, then takes the least of the four lanes. The starting value
// is also the answer when no count is above 0.
inline int BayCounts::LeastPositive() const {
    const __m128i none = _mm_set1_epi32(std::numeric_limits<int>::max());
    __m128i least = none;
    for (int first = 0; first < Bay::Count; first += Width) {
        const __m128i counts = _mm_load_si128(reinterpret_cast<const __m128i*>(&counts_[first]));
        const __m128i above = _mm_cmpgt_epi32(counts, _mm_setzero_si128());
        // Counts of 0 or less become the largest int so that they cannot win the minimum: 0, 5,
        // -1, 3 turns into max, 5, max, 3, and the result is 3.
        const __m128i candidates = _mm_or_si128(_mm_and_si128(above, counts), _mm_andnot_si128(above, none));
        const __m128i less = _mm_cmplt_epi32(candidates, least);
        // SSE2 has no minimum for signed 32-bit lanes, so the comparison mask picks the candidate
        // where it is less and the old value elsewhere.
        least = _mm_or_si128(_mm_and_si128(less, candidates), _mm_andnot_si128(less, least));
    }
    alignas(16) std::array<int, Width> lanes;
    _mm_store_si128(reinterpret_cast<__m128i*>(lanes.data()), least);
    return std::min(std::min(lanes[0], lanes[1]), std::min(lanes[2], lanes[3]));
}

// The comparison is strict: a count equal to its limit is left out of the set.
inline BaySet BayCounts::Below(const BayCounts& limits) const {
    std::uint32_t bits = 0;
    for (int first = 0; first < Bay::Count; first += Width) {
        const __m128i counts = _mm_load_si128(reinterpret_cast<const __m128i*>(&counts_[first]));
        const __m128i limit = _mm_load_si128(reinterpret_cast<const __m128i*>(&limits.counts_[first]));
        const __m128i below = _mm_cmplt_epi32(counts, limit);
        bits |= static_cast<std::uint32_t>(_mm_movemask_ps(_mm_castsi128_ps(below))) << first;
    }
    return BaySet(bits);
}

// Subtracts with no floor, so an amount larger than its count leaves a negative count. Callers
// that need 0 as the floor must limit the amounts first.
inline BayCounts& BayCounts::operator-=(const BayCounts& amounts) {
    for (int first = 0; first < Bay::Count; first += Width) {
        auto* counts = reinterpret_cast<__m128i*>(&counts_[first]);
        const __m128i amount = _mm_load_si128(reinterpret_cast<const __m128i*>(&amounts.counts_[first]));
        _mm_store_si128(counts, _mm_sub_epi32(_mm_load_si128(counts), amount));
    }
    return *this;
}

inline void BayCounts::AddUpTo(const BayCounts& amounts, int limit) {
    const __m128i most = _mm_set1_epi32(limit);
    for (int first = 0; first < Bay::Count; first += Width) {
        auto* counts = reinterpret_cast<__m128i*>(&counts_[first]);
        const __m128i amount = _mm_load_si128(reinterpret_cast<const __m128i*>(&amounts.counts_[first]));
        // The sum is formed before it is capped. One too large for an int would wrap to a negative
        // number and slip under the limit, hence the rule on the size of counts and limit.
        const __m128i sum = _mm_add_epi32(_mm_load_si128(counts), amount);
        const __m128i over = _mm_cmpgt_epi32(sum, most);
        // Takes the limit where the sum passed it: with a limit of 10, 7 plus 5 is stored as 10. A
        // count already above the limit comes down to it even when its amount is 0.
        _mm_store_si128(counts, _mm_or_si128(_mm_and_si128(over, most), _mm_andnot_si128(over, sum)));
    }
}

inline int BayCounts::Total() const {
    __m128i sum = _mm_setzero_si128();
    for (int first = 0; first < Bay::Count; first += Width) {
        sum = _mm_add_epi32(sum, _mm_load_si128(reinterpret_cast<const __m128i*>(&counts_[first])));
    }
    // Folds four lane sums into one. Swapping the halves of 1, 2, 3, 4 and adding gives 4, 6, 4,
    // 6; swapping neighbours and adding then gives 10 in every lane, and lane 0 is read out.
    sum = _mm_add_epi32(sum, _mm_shuffle_epi32(sum, _MM_SHUFFLE(1, 0, 3, 2)));
    sum = _mm_add_epi32(sum, _mm_shuffle_epi32(sum, _MM_SHUFFLE(2, 3, 0, 1)));
    return _mm_cvtsi128_si32(sum);
}

inline RoomCounts::RoomCounts() : counts_(_mm_setzero_si128()) {}

inline RoomCounts RoomCounts::Load(const int* counts) {
    return RoomCounts(_mm_load_si128(reinterpret_cast<const __m128i*>(counts)));
}

// An aligned store, so the target must lie on a 16-byte boundary just as for Load.
inline void RoomCounts::Store(int* counts) const {
    _mm_store_si128(reinterpret_cast<__m128i*>(counts), counts_);
}

inline RoomCounts operator+(RoomCounts left, RoomCounts right) {
    return RoomCounts(_mm_add_epi32(left.counts_, right.counts_));
}

// A lane may go below 0 here; LeastAboveZero is the operation that stops at 0.
inline RoomCounts operator-(RoomCounts left, RoomCounts right) {
    return RoomCounts(_mm_sub_epi32(left.counts_, right.counts_));
}

// Picks the lesser of each pair, then blanks the lanes that are not above 0. Left 5, 2, -1, 4 with
// right 3, 6, 2, 0 gives 3, 2, -1, 0 and finally 3, 2, 0, 0.
inline RoomCounts RoomCounts::LeastAboveZero(RoomCounts left, RoomCounts right) {
    const __m128i over = _mm_cmpgt_epi32(left.counts_, right.counts_);
    const __m128i least = _mm_or_si128(_mm_and_si128(over, right.counts_), _mm_andnot_si128(over, left.counts_));
    return RoomCounts(_mm_and_si128(least, _mm_cmpgt_epi32(least, _mm_setzero_si128())));
}

inline RoomBaySet RoomCounts::Positive() const {
    return Mask(_mm_cmpgt_epi32(counts_, _mm_setzero_si128()));
}

// Matches exactly 0, so a bay with a negative count is in neither this set nor that of Positive.
inline RoomBaySet RoomCounts::Zero() const {
    return Mask(_mm_cmpeq_epi32(counts_, _mm_setzero_si128()));
}

inline RoomBaySet RoomCounts::Below(RoomCounts limits) const {
    return Mask(_mm_cmplt_epi32(counts_, limits.counts_));
}

inline RoomBaySet RoomCounts::Equal(int value) const {
    return Mask(_mm_cmpeq_epi32(counts_, _mm_set1_epi32(value)));
}

inline int RoomCounts::Total() const {
    __m128i sum = _mm_add_epi32(counts_, _mm_shuffle_epi32(counts_, _MM_SHUFFLE(1, 0, 3, 2)));
    sum = _mm_add_epi32(sum, _mm_shuffle_epi32(sum, _MM_SHUFFLE(2, 3, 0, 1)));
    return _mm_cvtsi128_si32(sum);
}

// Caps from above only; a negative count passes through unchanged.
inline RoomCounts RoomCounts::UpTo(int limit) const {
    const __m128i most = _mm_set1_epi32(limit);
    const __m128i over = _mm_cmpgt_epi32(counts_, most);
    return RoomCounts(_mm_or_si128(_mm_and_si128(over, most), _mm_andnot_si128(over, counts_)));
}

inline int RoomCounts::Largest() const {
    const auto larger = [](__m128i left, __m128i right) {
        const __m128i over = _mm_cmpgt_epi32(left, right);
        return _mm_or_si128(_mm_and_si128(over, left), _mm_andnot_si128(over, right));
    };
    // Compares each lane with the one two places away, then with its neighbour: 1, 7, 3, 2 becomes
    // 3, 7, 3, 7 and then 7 in every lane. If all counts are negative, the result is negative too.
    const __m128i pairs = larger(counts_, _mm_shuffle_epi32(counts_, _MM_SHUFFLE(1, 0, 3, 2)));
    return _mm_cvtsi128_si32(larger(pairs, _mm_shuffle_epi32(pairs, _MM_SHUFFLE(2, 3, 0, 1))));
}

#else

inline BaySet BayCounts::Positive() const {
    BaySet bays;
    for (const Bay bay : Every<Bay>) bays.AddIf(bay, (*this)[bay] > 0);
    return bays;
}

// Counts of 0 or less leave the running minimum alone, so the largest int comes back when none is
// above 0.
inline int BayCounts::LeastPositive() const {
    int least = std::numeric_limits<int>::max();
    for (const int count : counts_) least = count > 0 ? std::min(least, count) : least;
    return least;
}

inline BaySet BayCounts::Below(const BayCounts& limits) const {
    BaySet bays;
    for (const Bay bay : Every<Bay>) bays.AddIf(bay, (*this)[bay] < limits[bay]);
    return bays;
}

inline BayCounts& BayCounts::operator-=(const BayCounts& amounts) {
    for (int bay = 0; bay < Bay::Count; ++bay) counts_[bay] -= amounts.counts_[bay];
    return *this;
}

inline void BayCounts::AddUpTo(const BayCounts& amounts, int limit) {
    for (int bay = 0; bay < Bay::Count; ++bay) {
        // The plain int addition comes before the cap, so the sum itself has to fit.
        counts_[bay] = std::min(counts_[bay] + amounts.counts_[bay], limit);
    }
}

inline int BayCounts::Total() const {
    int total = 0;
    for (const int count : counts_) total += count;
    return total;
}

inline RoomCounts::RoomCounts() : counts_{} {}

// This copy works at any address, but callers must still keep the 16-byte alignment that the SSE2
// branch depends on.
inline RoomCounts RoomCounts::Load(const int* counts) {
    RoomCounts room;
    std::copy_n(counts, Size, room.counts_.begin());
    return room;
}

inline void RoomCounts::Store(int* counts) const {
    std::copy_n(counts_.begin(), Size, counts);
}

// Both operands are copies, so the left one can hold the result without changing the caller's
// value.
inline RoomCounts operator+(RoomCounts left, RoomCounts right) {
    for (int lane = 0; lane < RoomCounts::Size; ++lane) left.counts_[lane] += right.counts_[lane];
    return left;
}

inline RoomCounts operator-(RoomCounts left, RoomCounts right) {
    for (int lane = 0; lane < RoomCounts::Size; ++lane) left.counts_[lane] -= right.counts_[lane];
    return left;
}

inline RoomCounts RoomCounts::LeastAboveZero(RoomCounts left, RoomCounts right) {
    for (int lane = 0; lane < Size; ++lane) {
        // The outer max turns a negative minimum into 0, matching the final mask of the SSE2
        // branch.
        left.counts_[lane] = std::max(0, std::min(left.counts_[lane], right.counts_[lane]));
    }
    return left;
}

inline RoomBaySet RoomCounts::Positive() const {
    RoomBaySet bays;
    for (int lane = 0; lane < Size; ++lane) bays.AddIf(RoomBay(lane), counts_[lane] > 0);
    return bays;
}

inline RoomBaySet RoomCounts::Zero() const {
    RoomBaySet bays;
    for (int lane = 0; lane < Size; ++lane) bays.AddIf(RoomBay(lane), counts_[lane] == 0);
    return bays;
}

inline RoomBaySet RoomCounts::Below(RoomCounts limits) const {
    RoomBaySet bays;
    for (int lane = 0; lane < Size; ++lane) bays.AddIf(RoomBay(lane), counts_[lane] < limits.counts_[lane]);
    return bays;
}

inline RoomBaySet RoomCounts::Equal(int value) const {
    RoomBaySet bays;
    for (int lane = 0; lane < Size; ++lane) bays.AddIf(RoomBay(lane), counts_[lane] == value);
    return bays;
}

inline int RoomCounts::Total() const {
    int total = 0;
    for (const int count : counts_) total += count;
    return total;
}

inline int RoomCounts::Largest() const {
    return *std::max_element(counts_.begin(), counts_.end());
}

inline RoomCounts RoomCounts::UpTo(int limit) const {
    RoomCounts counts = *this;
    for (int& count : counts.counts_) count = std::min(count, limit);
    return counts;
}

#endif

}  // namespace Quorvel::Core
