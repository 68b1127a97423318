#pragma once

#include <string>

// All of these round halves away from zero in decimal, as a person would: 12.25 is "12.3" with one decimal.

namespace Quorvel {

struct NumberCulture {
    std::string decimalSeparator = ".";
    std::string groupSeparator = ",";

    /// The same on every device.
    static const NumberCulture& Invariant();
    /// The player's own; invariant until the platform sets it at start-up.
    static const NumberCulture& Device();
    static void SetDevice(NumberCulture culture);
};

/// Exactly that many decimals: "1234.50".
std::string FormatFixed(double value, int decimals, const NumberCulture& culture);
/// At most that many decimals, without trailing zeros: "1234.5".
std::string FormatUpTo(double value, int decimals, const NumberCulture& culture);
/// A whole number with its digits grouped in threes: "1,235".
std::string FormatGrouped(double value, const NumberCulture& culture);
/// Short enough for a label: "9,999" (rounded down), "12.3K", then M, B and T with at most `largeDecimals` decimals.
std::string FormatCompact(double value, int largeDecimals, const NumberCulture& culture);

}  // namespace Quorvel
