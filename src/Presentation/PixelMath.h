#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>

namespace Quorvel::Presentation {

inline constexpr double Tau = 2 * std::numbers::pi;

/// Drops the fraction. A value near or past the end of an int reads as 0, so no clock is too large to draw.
inline int Trunc(double value) {
    constexpr int Largest = std::numeric_limits<int>::max() / 2;  // Leaves room to add a coordinate.
    return std::abs(value) <= Largest ? static_cast<int>(value) : 0;
}

/// The nearest integer, halves going to the even neighbour. Like `Trunc`, it reads NaN as 0.
inline int Rounded(double value) {
    return Trunc(std::nearbyint(value));
}

/// Whole-pixel offsets on a wave or an orbit, cut towards zero. The sine is always taken in double precision.
inline int SinOffset(double radius, double angle) {
    return Trunc(radius * std::sin(angle));
}
inline int CosOffset(double radius, double angle) {
    return Trunc(radius * std::cos(angle));
}

/// `value` clamped to 0..1; NaN and the infinities read as 0.
inline double Unit(double value) {
    return std::isfinite(value) ? std::clamp(value, 0.0, 1.0) : 0.0;
}

/// The pixel `amount` of the way from `from` to `to`, cut towards `from`.
inline int Lerp(int from, int to, double amount) {
    return from + Trunc(Unit(amount) * (to - from));
}

/// The length of a progress bar of `width` pixels, which shows one pixel even at 0.
inline int BarLength(double fraction, int width) {
    return std::max(1, Trunc(fraction * width));
}

/// A fixed, non-negative scatter value for a position. Another `seed` gives another scatter.
constexpr int Hash(int position, int seed = -508034480) {
    const std::uint32_t mixed = static_cast<std::uint32_t>(position) * 1103515245u + static_cast<std::uint32_t>(seed);
    return (static_cast<std::int32_t>(mixed) >> 7) & 0x7fffffff;
}

}  // namespace Quorvel::Presentation
