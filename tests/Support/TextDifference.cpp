#include "Support/TextDifference.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace Quorvel::Testing {
namespace {

/// A failure shows at most this many changed lines, and this many characters of a line.
constexpr std::size_t MostLines = 12;
constexpr std::size_t MostColumns = 100;
/// Beyond this many pairs of lines to match, the changed part is shown whole, as lines taken out and then put in.
constexpr std::size_t MostPairs = 4'000'000;

std::vector<std::string_view> LinesOf(std::string_view text) {
    std::vector<std::string_view> lines;
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find('\n', start);
        lines.push_back(text.substr(start, end - start));
        if (end == std::string_view::npos) return lines;
        start = end + 1;
    }
}

/// A line that one text has and the other has not.
struct Change {
    char mark;         // '-' for a line of the expected text, '+' for one of the actual.
    std::size_t line;  // Counted from 0.
    std::string_view text;
    std::size_t column = 0;  // Where it parts from the line it replaces, if any.
};

/// The fewest lines taken out of `was[from, wasEnd)` and put into it that give `is[from, isEnd)`, each place's lines
/// taken out before those put in.
std::vector<Change> ChangesBetween(const std::vector<std::string_view>& was, std::size_t wasEnd,
                                   const std::vector<std::string_view>& is, std::size_t isEnd, std::size_t from) {
    const std::size_t rows = wasEnd - from;
    const std::size_t columns = isEnd - from;
    std::vector<Change> changes;
    if (rows * columns > MostPairs) {
        for (std::size_t line = from; line < wasEnd; ++line) changes.push_back({'-', line, was[line]});
        for (std::size_t line = from; line < isEnd; ++line) changes.push_back({'+', line, is[line]});
        return changes;
    }
    // The length of the longest common run of lines from each pair of places on.
    std::vector<std::uint32_t> common((rows + 1) * (columns + 1));
    const auto at = [&](std::size_t row, std::size_t column) -> std::uint32_t& {
        return common[row * (columns + 1) + column];
    };
    for (std::size_t row = rows; row-- > 0;) {
        for (std::size_t column = columns; column-- > 0;) {
            at(row, column) = was[from + row] == is[from + column] ? at(row + 1, column + 1) + 1
                                                                   : std::max(at(row + 1, column), at(row, column + 1));
        }
    }
    std::size_t row = 0;
    std::size_t column = 0;
    while (row < rows || column < columns) {
        if (row < rows && column < columns && was[from + row] == is[from + column]) {
            ++row;
            ++column;
        } else if (column == columns || (row < rows && at(row + 1, column) >= at(row, column + 1))) {
            changes.push_back({'-', from + row, was[from + row]});
            ++row;
        } else {
            changes.push_back({'+', from + column, is[from + column]});
            ++column;
        }
    }
    return changes;
}

/// Notes in each line that replaces another, and in the one it replaces, where the two part.
void FindColumns(std::vector<Change>& changes) {
    for (std::size_t start = 0; start < changes.size();) {
        std::size_t taken = start;
        while (taken < changes.size() && changes[taken].mark == '-') ++taken;
        std::size_t put = taken;
        while (put < changes.size() && changes[put].mark == '+') ++put;
        for (std::size_t pair = 0; pair < std::min(taken - start, put - taken); ++pair) {
            Change& out = changes[start + pair];
            Change& in = changes[taken + pair];
            out.column = in.column =
                static_cast<std::size_t>(std::ranges::mismatch(out.text, in.text).in1 - out.text.begin());
        }
        start = std::max(put, start + 1);
    }
}

/// The part of a line around `column`, with control characters and bytes outside ASCII escaped as gtest does.
std::string Shown(std::string_view line, std::size_t column) {
    const std::size_t start = std::min(line.size(), column > MostColumns / 4 ? column - MostColumns / 4 : 0);
    std::string shown = start > 0 ? "…" : "";
    for (const char character : line.substr(start, MostColumns)) {
        const auto byte = static_cast<unsigned char>(character);
        shown += byte < 0x20 || byte >= 0x7F ? fmt::format("\\x{:02X}", byte) : std::string(1, character);
    }
    if (start + MostColumns < line.size()) shown += "…";
    return shown;
}

/// How two texts that differ part: the lines that one has and the other has not, with their numbers.
std::string Difference(std::string_view actual, std::string_view expected) {
    const std::vector<std::string_view> was = LinesOf(expected);
    const std::vector<std::string_view> is = LinesOf(actual);
    // Most differences are a few lines apart, so the lines alike at both ends are left out of the matching.
    std::size_t first = 0;
    while (first < was.size() && first < is.size() && was[first] == is[first]) ++first;
    std::size_t same = 0;
    while (same < was.size() - first && same < is.size() - first &&
           was[was.size() - 1 - same] == is[is.size() - 1 - same]) {
        ++same;
    }
    std::vector<Change> changes = ChangesBetween(was, was.size() - same, is, is.size() - same, first);
    FindColumns(changes);

    std::string text = fmt::format("differs in {} lines: expected {} lines ({} bytes), got {} lines ({} bytes)\n",
                                   changes.size(), was.size(), expected.size(), is.size(), actual.size());
    for (std::size_t shown = 0; shown < std::min(changes.size(), MostLines); ++shown) {
        const Change& change = changes[shown];
        text += fmt::format("  {} {:>5} | {}\n", change.mark, change.line + 1, Shown(change.text, change.column));
    }
    if (changes.size() > MostLines) text += fmt::format("  … and {} more\n", changes.size() - MostLines);
    return text;
}

}  // namespace

testing::AssertionResult SameText(std::string_view actual, std::string_view expected) {
    if (actual == expected) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "The text " << Difference(actual, expected);
}

testing::AssertionResult SameFiles(const FileTexts& actual, const FileTexts& expected) {
    std::string text;
    for (const auto& [name, bytes] : expected) {
        const auto found = actual.find(name);
        if (found == actual.end()) {
            text += fmt::format("{} is missing\n", name);
        } else if (found->second != bytes) {
            text += name + " " + Difference(found->second, bytes);
        }
    }
    for (const auto& [name, bytes] : actual) {
        if (!expected.contains(name)) text += fmt::format("{} is there as well, {} bytes\n", name, bytes.size());
    }
    if (text.empty()) return testing::AssertionSuccess();
    return testing::AssertionFailure() << text;
}

testing::AssertionResult SomeFileHolds(const FileTexts& files, std::string_view bytes) {
    std::string text =
        fmt::format("No file holds those {} bytes{}", bytes.size(), files.empty() ? ": there is none" : ":\n");
    for (const auto& [name, held] : files) {
        if (held == bytes) return testing::AssertionSuccess();
        text += name + " " + Difference(held, bytes);
    }
    return testing::AssertionFailure() << text;
}

}  // namespace Quorvel::Testing
