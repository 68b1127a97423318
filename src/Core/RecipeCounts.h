/*
 * Keeps one int per recipe in an aligned array and works on four at a time, with SSE2 where the
 * compiler offers it and with plain loops otherwise. RecipeCounts owns the array, while Room and
 * SetRoom copy one room's four counts out to a RoomCounts and back, so changes to that value take
 * effect only once it is stored. Tests answer with one bit per count, as a mask for a room or an
 * IndexSet for the recipes. The two branches mirror each other, so a change in one needs its twin
 * in the other.
 */
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>

#include "Core/Catalogue.h"
#include "Core/IndexSet.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace Quorvel::Core {

/// Four counts side by side, those of one crafting room's recipes, looked at and moved at once. A mask has a bit for
/// each count, the first count's lowest.
class RoomCounts {
public:
    // Four 32-bit ints fill one 128-bit register exactly.
    static constexpr int Size = 4;

    /// All four at 0.
    RoomCounts();
    /// Reads the four counts from `counts`, which must be aligned to 16 bytes.
    static RoomCounts Load(const int* counts);
    // The target must be aligned to 16 bytes, as for Load, because the SSE2 store can fault on any
    // other address.
    void Store(int* counts) const;

    // Sums and differences must fit an int: SSE2 lanes wrap around, but overflow in the plain
    // loops is undefined.
    friend RoomCounts operator+(RoomCounts left, RoomCounts right);
    friend RoomCounts operator-(RoomCounts left, RoomCounts right);
    /// Each count the less of the two, and then 0 if that is below 0.
    static RoomCounts LeastAboveZero(RoomCounts left, RoomCounts right);

    // Counts of 3, 0, -1 and 5 set the bits 0 and 3, which gives the mask 9.
    std::uint32_t Positive() const;
    std::uint32_t Zero() const;
    // The comparison is strict, so a count that equals its limit is not below it.
    std::uint32_t Below(RoomCounts limits) const;
    std::uint32_t Equal(int value) const;
    // The sum must fit an int.
    int Total() const;
    // The answer is negative if all four counts are.
    int Largest() const;
    /// Each count, or `limit` if that is less.
    RoomCounts UpTo(int limit) const;

private:
#if defined(__SSE2__)
    explicit RoomCounts(__m128i counts) : counts_(counts) {}
    // A comparison fills each lane with ones or zeros, so the sign bit that movemask collects is
    // the answer for that lane. The cast changes the type only, not the bits.
    static std::uint32_t Mask(__m128i lanes) {
        return static_cast<std::uint32_t>(_mm_movemask_ps(_mm_castsi128_ps(lanes)));
    }
    __m128i counts_;
#else
    std::array<int, Size> counts_;
#endif
};

/// A count for each recipe, side by side, so that the counts of every recipe can be looked at and moved at once.
class alignas(16) RecipeCounts {
public:
    // The index is not checked and must be from 0 to RecipeCount - 1.
    int& operator[](int recipe) { return counts_[recipe]; }
    int operator[](int recipe) const { return counts_[recipe]; }
    int* begin() { return counts_.data(); }
    int* end() { return counts_.data() + counts_.size(); }
    const int* begin() const { return counts_.data(); }
    const int* end() const { return counts_.data() + counts_.size(); }

    /// The recipes whose count is above 0.
    IndexSet Positive() const;
    /// The least count above 0, or the largest `int` if there is none.
    int LeastPositive() const;
    /// The recipes whose count is below their limit.
    IndexSet Below(const RecipeCounts& limits) const;
    // Nothing stops a count at 0, so an amount larger than its count leaves a negative one.
    RecipeCounts& operator-=(const RecipeCounts& amounts);
    /// Adds the amounts, none of them below 0, and keeps each count at most `limit`. The counts and the limit must be
    /// small enough for each sum to fit.
    void AddUpTo(const RecipeCounts& amounts, int limit);
    /// The sum of the counts, which must fit.
    int Total() const;

    /// The counts of a room, where the recipes are numbered so that each room's are side by side.
    RoomCounts Room(int room) const { return RoomCounts::Load(&counts_[RoomCounts::Size * room]); }
    // Room 2 covers the counts 8 to 11. Those offsets are multiples of 16 bytes, which keeps the
    // aligned store valid.
    void SetRoom(int room, RoomCounts counts) { counts.Store(&counts_[RoomCounts::Size * room]); }

private:
    static constexpr int Width = 4;  // Counts to a register.
    // The loops load whole registers, so a recipe count that is no multiple of Width would make
    // the last load run past the array.
    static_assert(Catalogue::RecipeCount % Width == 0 && Width == RoomCounts::Size);

    // Must stay the first member: the alignment of the class then holds for the array and for each
    // fourth count in it, as the aligned loads need.
    std::array<int, Catalogue::RecipeCount> counts_{};
};

#if defined(__SSE2__)

// Each pass yields four bits, which are shifted to their recipes' numbers: lane 1 of the pass that
// starts at 8 becomes bit 9. The 32-bit mask has room for 32 recipes at most.
inline IndexSet RecipeCounts::Positive() const {
    std::uint32_t bits = 0;
    for (int first = 0; first < Catalogue::RecipeCount; first += Width) {
        const __m128i counts = _mm_load_si128(reinterpret_cast<const __m128i*>(&counts_[first]));
        const __m128i above = _mm_cmpgt_epi32(counts, _mm_setzero_si128());
        bits |= static_cast<std::uint32_t>(_mm_movemask_ps(_mm_castsi128_ps(above))) << first;
    }
    return IndexSet(bits);
}

// Counts that are not above 0 are replaced by the largest int, so they never win. Of 0, 7, -2 and
// 3 the candidates are 7, 3 and two largest ints, and the answer is 3.
inline int RecipeCounts::LeastPositive() const {
    const __m128i none = _mm_set1_epi32(std::numeric_limits<int>::max());
    __m128i least = none;
    for (int first = 0; first < Catalogue::RecipeCount; first += Width) {
        const __m128i counts = _mm_load_si128(reinterpret_cast<const __m128i*>(&counts_[first]));
        const __m128i above = _mm_cmpgt_epi32(counts, _mm_setzero_si128());
        const __m128i candidates = _mm_or_si128(_mm_and_si128(above, counts), _mm_andnot_si128(above, none));
        // SSE2 has no minimum for 32-bit ints, so the mask picks the smaller value lane by lane.
        const __m128i less = _mm_cmplt_epi32(candidates, least);
        least = _mm_or_si128(_mm_and_si128(less, candidates), _mm_andnot_si128(less, least));
    }
    // The aligned store below needs this array on a 16-byte boundary.
    alignas(16) std::array<int, Width> lanes;
    _mm_store_si128(reinterpret_cast<__m128i*>(lanes.data()), least);
    return std::min(std::min(lanes[0], lanes[1]), std::min(lanes[2], lanes[3]));
}

inline IndexSet RecipeCounts::Below(const RecipeCounts& limits) const {
    std::uint32_t bits = 0;
    for (int first = 0; first < Catalogue::RecipeCount; first += Width) {
        const __m128i counts = _mm_load_si128(reinterpret_cast<const __m128i*>(&counts_[first]));
        const __m128i limit = _mm_load_si128(reinterpret_cast<const __m128i*>(&limits.counts_[first]));
        const __m128i below = _mm_cmplt_epi32(counts, limit);
        bits |= static_cast<std::uint32_t>(_mm_movemask_ps(_mm_castsi128_ps(below))) << first;
    }
    return IndexSet(bits);
}

// Both operands are loaded before the store, so subtracting an object from itself gives zeros.
inline RecipeCounts& RecipeCounts::operator-=(const RecipeCounts& amounts) {
    for (int first = 0; first < Catalogue::RecipeCount; first += Width) {
        auto* counts = reinterpret_cast<__m128i*>(&counts_[first]);
        const __m128i amount = _mm_load_si128(reinterpret_cast<const __m128i*>(&amounts.counts_[first]));
        _mm_store_si128(counts, _mm_sub_epi32(_mm_load_si128(counts), amount));
    }
    return *this;
}

// A count of 9 plus 4 with a limit of 10 becomes 10. A count already above the limit is pulled
// down to it, even if its amount is 0.
inline void RecipeCounts::AddUpTo(const RecipeCounts& amounts, int limit) {
    const __m128i most = _mm_set1_epi32(limit);
    for (int first = 0; first < Catalogue::RecipeCount; first += Width) {
        auto* counts = reinterpret_cast<__m128i*>(&counts_[first]);
        const __m128i amount = _mm_load_si128(reinterpret_cast<const __m128i*>(&amounts.counts_[first]));
        const __m128i sum = _mm_add_epi32(_mm_load_si128(counts), amount);
        // The test comes after the addition, so a sum that wrapped around to a negative number
        // would pass as below the limit.
        const __m128i over = _mm_cmpgt_epi32(sum, most);
        _mm_store_si128(counts, _mm_or_si128(_mm_and_si128(over, most), _mm_andnot_si128(over, sum)));
    }
}

inline int RecipeCounts::Total() const {
    __m128i sum = _mm_setzero_si128();
    for (int first = 0; first < Catalogue::RecipeCount; first += Width) {
        sum = _mm_add_epi32(sum, _mm_load_si128(reinterpret_cast<const __m128i*>(&counts_[first])));
    }
    // Folds the upper pair onto the lower, and the next line folds the two that remain. Sums of 1,
    // 2, 3 and 4 become 4, 6, 4, 6 and then 10 in each lane.
    sum = _mm_add_epi32(sum, _mm_shuffle_epi32(sum, _MM_SHUFFLE(1, 0, 3, 2)));
    sum = _mm_add_epi32(sum, _mm_shuffle_epi32(sum, _MM_SHUFFLE(2, 3, 0, 1)));
    return _mm_cvtsi128_si32(sum);
}

inline RoomCounts::RoomCounts() : counts_(_mm_setzero_si128()) {}

inline RoomCounts RoomCounts::Load(const int* counts) {
    return RoomCounts(_mm_load_si128(reinterpret_cast<const __m128i*>(counts)));
}

inline void RoomCounts::Store(int* counts) const {
    _mm_store_si128(reinterpret_cast<__m128i*>(counts), counts_);
}

inline RoomCounts operator+(RoomCounts left, RoomCounts right) {
    return RoomCounts(_mm_add_epi32(left.counts_, right.counts_));
}

inline RoomCounts operator-(RoomCounts left, RoomCounts right) {
    return RoomCounts(_mm_sub_epi32(left.counts_, right.counts_));
}

// With 5, -1, 2, 0 on the left and 3, 4, 2, 9 on the right, the lesser counts are 3, -1, 2, 0, and
// the last mask clears the -1 to 0.
inline RoomCounts RoomCounts::LeastAboveZero(RoomCounts left, RoomCounts right) {
    const __m128i over = _mm_cmpgt_epi32(left.counts_, right.counts_);
    const __m128i least = _mm_or_si128(_mm_and_si128(over, right.counts_), _mm_andnot_si128(over, left.counts_));
    return RoomCounts(_mm_and_si128(least, _mm_cmpgt_epi32(least, _mm_setzero_si128())));
}

inline std::uint32_t RoomCounts::Positive() const {
    return Mask(_mm_cmpgt_epi32(counts_, _mm_setzero_si128()));
}

inline std::uint32_t RoomCounts::Zero() const {
    return Mask(_mm_cmpeq_epi32(counts_, _mm_setzero_si128()));
}

inline std::uint32_t RoomCounts::Below(RoomCounts limits) const {
    return Mask(_mm_cmplt_epi32(counts_, limits.counts_));
}

inline std::uint32_t RoomCounts::Equal(int value) const {
    return Mask(_mm_cmpeq_epi32(counts_, _mm_set1_epi32(value)));
}

// Folds the lanes in two steps, in the same way as RecipeCounts::Total.
inline int RoomCounts::Total() const {
    __m128i sum = _mm_add_epi32(counts_, _mm_shuffle_epi32(counts_, _MM_SHUFFLE(1, 0, 3, 2)));
    sum = _mm_add_epi32(sum, _mm_shuffle_epi32(sum, _MM_SHUFFLE(2, 3, 0, 1)));
    return _mm_cvtsi128_si32(sum);
}

// Only the upper side is bounded, so negative counts pass through unchanged.
inline RoomCounts RoomCounts::UpTo(int limit) const {
    const __m128i most = _mm_set1_epi32(limit);
    const __m128i over = _mm_cmpgt_epi32(counts_, most);
    return RoomCounts(_mm_or_si128(_mm_and_si128(over, most), _mm_andnot_si128(over, counts_)));
}

// Compares the lanes with the other pair, then within the pair. From 4, 9, 1, 6 come 4, 9, 4, 9
// and then 9 in each lane, of which the lowest is read.
inline int RoomCounts::Largest() const {
    const auto larger = [](__m128i left, __m128i right) {
        const __m128i over = _mm_cmpgt_epi32(left, right);
        return _mm_or_si128(_mm_and_si128(over, left), _mm_andnot_si128(over, right));
    };
    const __m128i pairs = larger(counts_, _mm_shuffle_epi32(counts_, _MM_SHUFFLE(1, 0, 3, 2)));
    return _mm_cvtsi128_si32(larger(pairs, _mm_shuffle_epi32(pairs, _MM_SHUFFLE(2, 3, 0, 1))));
}

#else

inline IndexSet RecipeCounts::Positive() const {
    IndexSet recipes;
    for (int recipe = 0; recipe < Catalogue::RecipeCount; ++recipe) recipes.AddIf(recipe, counts_[recipe] > 0);
    return recipes;
}

// Without a count above 0 the starting value is returned, which matches the SSE2 branch.
inline int RecipeCounts::LeastPositive() const {
    int least = std::numeric_limits<int>::max();
    for (const int count : counts_) least = count > 0 ? std::min(least, count) : least;
    return least;
}

inline IndexSet RecipeCounts::Below(const RecipeCounts& limits) const {
    IndexSet recipes;
    for (int recipe = 0; recipe < Catalogue::RecipeCount; ++recipe) {
        recipes.AddIf(recipe, counts_[recipe] < limits.counts_[recipe]);
    }
    return recipes;
}

inline RecipeCounts& RecipeCounts::operator-=(const RecipeCounts& amounts) {
    for (int recipe = 0; recipe < Catalogue::RecipeCount; ++recipe) counts_[recipe] -= amounts.counts_[recipe];
    return *this;
}

// The sum is formed before the limit is applied, so it must fit an int here too.
inline void RecipeCounts::AddUpTo(const RecipeCounts& amounts, int limit) {
    for (int recipe = 0; recipe < Catalogue::RecipeCount; ++recipe) {
        counts_[recipe] = std::min(counts_[recipe] + amounts.counts_[recipe], limit);
    }
}

inline int RecipeCounts::Total() const {
    int total = 0;
    for (const int count : counts_) total += count;
    return total;
}

inline RoomCounts::RoomCounts() : counts_{} {}

// This copy would work at any address, but callers must still align for the SSE2 branch.
inline RoomCounts RoomCounts::Load(const int* counts) {
    RoomCounts room;
    std::copy_n(counts, Size, room.counts_.begin());
    return room;
}

inline void RoomCounts::Store(int* counts) const {
    std::copy_n(counts_.begin(), Size, counts);
}

// The left operand is a copy, so it can collect the result without changing the caller's value.
inline RoomCounts operator+(RoomCounts left, RoomCounts right) {
    for (int lane = 0; lane < RoomCounts::Size; ++lane) left.counts_[lane] += right.counts_[lane];
    return left;
}

inline RoomCounts operator-(RoomCounts left, RoomCounts right) {
    for (int lane = 0; lane < RoomCounts::Size; ++lane) left.counts_[lane] -= right.counts_[lane];
    return left;
}

// The lower bound is applied last, so a negative count on either side gives 0.
inline RoomCounts RoomCounts::LeastAboveZero(RoomCounts left, RoomCounts right) {
    for (int lane = 0; lane < Size; ++lane) {
        left.counts_[lane] = std::max(0, std::min(left.counts_[lane], right.counts_[lane]));
    }
    return left;
}

// The comparison is widened to 32 unsigned bits before the shift, and lane 0 lands in the lowest
// bit as with movemask.
inline std::uint32_t RoomCounts::Positive() const {
    std::uint32_t mask = 0;
    for (int lane = 0; lane < Size; ++lane) mask |= std::uint32_t{counts_[lane] > 0} << lane;
    return mask;
}

inline std::uint32_t RoomCounts::Zero() const {
    std::uint32_t mask = 0;
    for (int lane = 0; lane < Size; ++lane) mask |= std::uint32_t{counts_[lane] == 0} << lane;
    return mask;
}

inline std::uint32_t RoomCounts::Below(RoomCounts limits) const {
    std::uint32_t mask = 0;
    for (int lane = 0; lane < Size; ++lane) mask |= std::uint32_t{counts_[lane] < limits.counts_[lane]} << lane;
    return mask;
}

inline std::uint32_t RoomCounts::Equal(int value) const {
    std::uint32_t mask = 0;
    for (int lane = 0; lane < Size; ++lane) mask |= std::uint32_t{counts_[lane] == value} << lane;
    return mask;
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
