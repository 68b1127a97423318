#pragma once

#include <string>

// How the screens write numbers. All of them follow the device's number culture.

namespace Quorvel::UI {

/// A compact amount: "9,999", "12.3K", "1.23M", "4B", "2.5T".
std::string Number(double value);
/// A rate per second: up to two decimals below 1,000, compact from there.
std::string RateNumber(double value);
/// The value with at most that many decimals and no suffix: "5.4".
std::string Decimals(double value, int most);
/// A countdown in whole seconds, rounded up: "0:00", "1:00", "60:00".
std::string FormatDuration(double seconds);

}  // namespace Quorvel::UI
