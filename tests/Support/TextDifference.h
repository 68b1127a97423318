#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <string_view>

// Comparisons of long texts, such as saves, whose failure shows where the texts part instead of printing both whole.

namespace Quorvel::Testing {

/// Files by name, each with its bytes.
using FileTexts = std::map<std::string, std::string>;

/// Whether `actual` is `expected`. If not, the failure shows the lines that one text has and the other has not, with
/// their numbers, a dozen at most, and where in a line that replaces another the two part.
testing::AssertionResult SameText(std::string_view actual, std::string_view expected);

/// Whether the files are those expected. If not, the failure names each file that is missing, extra or changed, and
/// shows how a changed one differs.
testing::AssertionResult SameFiles(const FileTexts& actual, const FileTexts& expected);

/// Whether one of the files holds these bytes. If not, the failure shows how each differs from them.
testing::AssertionResult SomeFileHolds(const FileTexts& files, std::string_view bytes);

}  // namespace Quorvel::Testing
