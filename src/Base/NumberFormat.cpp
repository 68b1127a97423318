/*
 * Turns numbers into text with a culture's separators, rounding on decimal digits held as strings.
 * Round yields a sign, a whole part and a fraction; the formatters trim or group these pieces, and
 * Join puts them together. Values that are not finite bypass this and get fixed names.
 */
#include "Base/NumberFormat.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace Quorvel {
namespace {

NumberCulture& DeviceCulture() {
    static NumberCulture culture;
    return culture;
}

struct Decimal {
    std::string sign;
    std::string whole;
    std::string fraction;

    std::string Join(const NumberCulture& culture) const {
        return fraction.empty() ? sign + whole : sign + whole + culture.decimalSeparator + fraction;
    }
};

// Needs a digit other than 9 to stop at, which Round's leading zero provides: "0999" becomes
// "1000".
void Increment(std::string& digits) {
    auto digit = digits.rbegin();
    for (; *digit == '9'; ++digit) *digit = '0';
    ++*digit;
}

/// Rounds the value's first 15 significant digits, so that 1.005 counts as the half it looks like.
Decimal Round(double value, int decimals) {
    const std::string scientific = fmt::format("{:.14e}", std::abs(value));  // "d.dddddddddddddde+xx"
    const int exponent = std::stoi(scientific.substr(17));
    // The leading zeros give a small number its whole digit, and a carry somewhere to go.
    std::string digits = std::string(1 + std::max(-exponent, 0), '0') + scientific[0] + scientific.substr(2, 14);
    const std::size_t point = 2 + std::max(exponent, 0);
    // Keeps one digit past the wanted decimals to decide the rounding. For 1.005 with two decimals
    // the digits are cut to "01005"; the last 5 takes "0100" up to "0101", which reads 1.01.
    digits.resize(point + decimals + 1, '0');
    const bool roundsUp = digits.back() >= '5';
    digits.pop_back();
    if (roundsUp) Increment(digits);

    const std::size_t firstFigure = digits.find_first_not_of('0');
    const std::size_t start = std::min(firstFigure, point - 1);
    // A value that rounds to zero loses its sign: -0.004 with two decimals gives 0.00.
    const bool negative = value < 0 && firstFigure != std::string::npos;
    return {negative ? "-" : "", digits.substr(start, point - start), digits.substr(point)};
}

std::string NameOfNonFinite(double value) {
    if (std::isnan(value)) return "NaN";
    return value > 0 ? "Infinity" : "-Infinity";
}

}  // namespace

const NumberCulture& NumberCulture::Invariant() {
    static const NumberCulture culture;
    return culture;
}

const NumberCulture& NumberCulture::Device() {
    return DeviceCulture();
}

void NumberCulture::SetDevice(NumberCulture culture) {
    DeviceCulture() = std::move(culture);
}

std::string FormatFixed(double value, int decimals, const NumberCulture& culture) {
    return std::isfinite(value) ? Round(value, decimals).Join(culture) : NameOfNonFinite(value);
}

std::string FormatUpTo(double value, int decimals, const NumberCulture& culture) {
    if (!std::isfinite(value)) return NameOfNonFinite(value);
    Decimal number = Round(value, decimals);
    // When all are zeros the search gives npos, and npos + 1 is 0, so the whole fraction goes.
    number.fraction.erase(number.fraction.find_last_not_of('0') + 1);
    return number.Join(culture);
}

std::string FormatGrouped(double value, const NumberCulture& culture) {
    if (!std::isfinite(value)) return NameOfNonFinite(value);
    Decimal number = Round(value, 0);
    // Works from the right, so an insertion never shifts a place still to come; the signed size
    // lets a short number end the loop at once.
    for (auto at = std::ssize(number.whole) - 3; at > 0; at -= 3) number.whole.insert(at, culture.groupSeparator);
    return number.Join(culture);
}

std::string FormatCompact(double value, int largeDecimals, const NumberCulture& culture) {
    if (value >= 1e12) return FormatUpTo(value / 1e12, largeDecimals, culture) + "T";
    if (value >= 1e9) return FormatUpTo(value / 1e9, largeDecimals, culture) + "B";
    if (value >= 1e6) return FormatUpTo(value / 1e6, largeDecimals, culture) + "M";
    if (value >= 1e4) return FormatUpTo(value / 1e3, 1, culture) + "K";
    // Floored, so that 9999.9 stays 9999 rather than rounding up to 10000.
    return FormatGrouped(std::floor(value), culture);
}

}  // namespace Quorvel
