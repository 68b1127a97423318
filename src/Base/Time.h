#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace Quorvel {

/// A moment, in steps of 100 ns since 0001-01-01 UTC. Too large for a double to hold exactly.
using UtcTicks = std::int64_t;

inline constexpr UtcTicks TicksPerSecond = 10'000'000;
inline constexpr UtcTicks UnixEpochTicks = 621'355'968'000'000'000;
inline constexpr UtcTicks MaxUtcTicks = 3'155'378'975'999'999'999;  // The end of the year 9999.

UtcTicks SystemUtcNow();

/// The moment in a `strftime` pattern; none when it is outside 0..MaxUtcTicks or cannot be converted.
std::optional<std::string> FormatUtcTime(UtcTicks ticks, const char* pattern);
std::optional<std::string> FormatLocalTime(UtcTicks ticks, const char* pattern);

}  // namespace Quorvel
