#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "Core/Catalogue.h"

// The limits that keep every number of the shop in range, whatever a save holds and however long it is played.
namespace Quorvel::Core {

/// The cap of every count.
inline constexpr int CounterLimit = 1'000'000'000;
/// A timer or a remaining time at or below this many seconds has run out.
inline constexpr double Epsilon = 1e-8;

inline bool Finite(double value) {
    return std::isfinite(value);
}

/// Unlike `std::clamp`, NaN and both infinities give the minimum.
inline double Clamp(double value, double min, double max) {
    return Finite(value) ? std::clamp(value, min, max) : min;
}

constexpr int ClampInt(int value, int min, int max) {
    return std::max(min, std::min(value, max));
}

constexpr int BoundCount(std::int64_t value) {
    return static_cast<int>(std::clamp<std::int64_t>(value, 0, CounterLimit));
}

/// Every count that grows in play grows through this, so none can overflow.
constexpr int Add(int value, int amount) {
    return BoundCount(std::int64_t{value} + amount);
}

inline double BoundGold(double gold) {
    return Clamp(gold, 0, Catalogue::MaxGold);
}

constexpr double AddGold(double gold, double amount) {
    return std::min(Catalogue::MaxGold, gold + amount);
}

constexpr bool IsRunning(double timer) {
    return timer > Epsilon;
}

}  // namespace Quorvel::Core
