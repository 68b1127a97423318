/*
 * Compares doubles by a fixed tolerance or by representable steps, and words a mismatch for the
 * check that failed.
 */
#include "QA/Harness/Difference.h"

#include <cmath>

namespace Quorvel::QA {

bool Near(double a, double b) {
    return std::abs(a - b) <= 1e-9;
}

std::optional<std::string> NumberDifference(double expected, double actual, const std::string& path,
                                            Comparison comparison) {
    if (!std::isfinite(expected) || !std::isfinite(actual)) return path + " nonfinite";
    if (expected == actual) return std::nullopt;
    // Zero and the smallest negative double are neighbours too, but the sign test still reports
    // them as different.
    const bool adjacent = std::signbit(expected) == std::signbit(actual) && std::nextafter(expected, actual) == actual;
    if (adjacent && comparison == Comparison::Serialized) return std::nullopt;
    return fmt::format("{}: {} vs {}", path, expected, actual);
}

}  // namespace Quorvel::QA
