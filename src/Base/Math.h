#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

namespace Quorvel {

constexpr float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

/// From `from` at 0 to `to` at 1, and no further either way.
constexpr float Lerp(float from, float to, float amount) {
    return from + (to - from) * Clamp01(amount);
}

/// Eases from 0 at 0 to 1 at 1, and no further either way.
constexpr float SmoothStep(float amount) {
    const float t = Clamp01(amount);
    return t * t * (3 - 2 * t);
}

/// The nearest integer, halves to the even one.
inline int RoundToInt(double value) {
    return static_cast<int>(std::nearbyint(value));
}

/// Equal but for the last few bits.
inline bool Approximately(float a, float b) {
    const float tolerance = 1e-6f * std::max(std::abs(a), std::abs(b));
    return std::abs(a - b) < std::max(tolerance, 8 * std::numeric_limits<float>::denorm_min());
}

}  // namespace Quorvel
