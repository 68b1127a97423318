/*
 * Formats amounts and rates through the culture-aware formatters and builds countdowns itself.
 */
#include "UI/Shared/HudText.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "Base/NumberFormat.h"

namespace Quorvel::UI {

std::string Number(double value) {
    return FormatCompact(value, 2, NumberCulture::Device());
}

std::string RateNumber(double value) {
    return value >= 1000 ? Number(value) : Decimals(value, 2);
}

std::string Decimals(double value, int most) {
    return FormatUpTo(value, most, NumberCulture::Device());
}

std::string FormatDuration(double seconds) {
    constexpr double Longest = std::numeric_limits<int>::max();
    // NaN and infinity become 0, and clamping before the cast keeps the rest within int. 59.2
    // rounds up to 60 and reads "1:00".
    const int whole = std::isfinite(seconds) ? static_cast<int>(std::clamp(std::ceil(seconds), 0.0, Longest)) : 0;
    return fmt::format("{}:{:02}", whole / 60, whole % 60);
}

}  // namespace Quorvel::UI
