/*
 * Writes a swap note as three lines of text and reads it back only when each line is whole and has
 * its expected form.
 */
#include "Application/SwapNote.h"

#include <fmt/core.h>

#include <string_view>
#include <vector>

#include "Application/SaveReader.h"

namespace Quorvel {
namespace {

bool IsDigest(std::string_view text) {
    // Upper-case hex digits fail too.
    return text.size() == 64 && text.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

}  // namespace

std::string TextOf(const SwapNote& note) {
    return fmt::format("{}\n{}\n{}\n", note.draft, note.seen.value_or("-"), note.damaged ? "damaged" : "whole");
}

std::optional<SwapNote> ReadSwapNote(FileSystem& files, const Path& path) {
    if (files.Kind(path) != PathKind::File) return std::nullopt;
    const std::string text = ReadBounded(files, path);
    std::vector<std::string_view> lines;
    for (std::string_view rest = text; !rest.empty();) {
        const std::size_t end = rest.find('\n');
        // Text that ends without a newline was cut short, so it is refused even if its last word
        // reads "whole".
        if (end == std::string_view::npos) return std::nullopt;
        lines.push_back(rest.substr(0, end));
        rest.remove_prefix(end + 1);
    }
    // The count is tested first, because the tests after it index the lines.
    if (lines.size() != 3 || !IsDigest(lines[0]) || !(lines[1] == "-" || IsDigest(lines[1])) ||
        !(lines[2] == "damaged" || lines[2] == "whole")) {
        return std::nullopt;
    }
    return SwapNote{std::string(lines[0]), lines[1] == "-" ? std::nullopt : std::optional<std::string>(lines[1]),
                    lines[2] == "damaged"};
}

}  // namespace Quorvel
