#pragma once

#include <fmt/core.h>

#include <optional>
#include <string>

#include "Base/Fields.h"

namespace Quorvel::QA {

/// `Serialized` lets a double be one representable step away, for a value that went through JSON.
enum class Comparison { Exact, Serialized };

/// At most 1e-9 apart: for timers, progress and values reached along different paths.
bool Near(double a, double b);

std::optional<std::string> NumberDifference(double expected, double actual, const std::string& path,
                                            Comparison comparison);

/// The first difference between two values, as its place below `path`; none when they are the same.
template <class T>
std::optional<std::string> Difference(const T& expected, const T& actual, const std::string& path,
                                      Comparison comparison = Comparison::Exact) {
    std::optional<std::string> found;
    if constexpr (IsOptional<T>) {
        if (expected.has_value() != actual.has_value()) return path + " null mismatch";
        if (expected) found = Difference(*expected, *actual, path, comparison);
    } else if constexpr (std::is_same_v<T, double>) {
        found = NumberDifference(expected, actual, path, comparison);
    } else if constexpr (IsVector<T> || IsArray<T>) {
        // Lots come and go, so their lists have a count; every other sequence has a length that the rules fix.
        constexpr bool IsLotList = requires {
            expected[0].unitValue;
        };
        if (expected.size() != actual.size()) return path + (IsLotList ? ".Count" : ".Length");
        for (std::size_t i = 0; i < expected.size() && !found; ++i) {
            found =
                Difference<typename T::value_type>(expected[i], actual[i], fmt::format("{}[{}]", path, i), comparison);
        }
    } else if constexpr (Record<T>) {
        ForEachField<T>([&](const char* name, auto field) {
            if (!found) found = Difference(expected.*field, actual.*field, path + "." + name, comparison);
        });
    } else if (expected != actual) {
        found = path;
    }
    return found;
}

}  // namespace Quorvel::QA
