/*
 * Reads the system clock as ticks and turns ticks into text; both formatters share one helper and
 * differ only in the C conversion, UTC or local, that they hand it.
 */
#include "Base/Time.h"

#include <array>
#include <chrono>
#include <ctime>

namespace Quorvel {
namespace {

std::optional<std::string> Format(UtcTicks ticks, const char* pattern,
                                  std::tm* (*convert)(const std::time_t*, std::tm*)) {
    if (ticks < 0 || ticks > MaxUtcTicks) return std::nullopt;
    // Each term is cut to whole seconds before subtracting, so moments before 1970 still round
    // down: one tick before the epoch gives -1, not 0.
    const std::time_t seconds = ticks / TicksPerSecond - UnixEpochTicks / TicksPerSecond;
    std::tm calendar{};
    if (!convert(&seconds, &calendar)) return std::nullopt;
    std::array<char, 128> text{};
    return std::string(text.data(), std::strftime(text.data(), text.size(), pattern, &calendar));
}

}  // namespace

UtcTicks SystemUtcNow() {
    using Ticks = std::chrono::duration<UtcTicks, std::ratio<1, TicksPerSecond>>;
    return UnixEpochTicks +
           std::chrono::duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch()).count();
}

std::optional<std::string> FormatUtcTime(UtcTicks ticks, const char* pattern) {
    return Format(ticks, pattern, gmtime_r);
}

std::optional<std::string> FormatLocalTime(UtcTicks ticks, const char* pattern) {
    return Format(ticks, pattern, localtime_r);
}

}  // namespace Quorvel
