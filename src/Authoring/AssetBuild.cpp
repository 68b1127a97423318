/*
 * Lists the files of one kind under the sources folder and its subfolders, sorted because a
 * directory walk promises no order.
 */
#include "Authoring/AssetBuild.h"

#include <algorithm>

namespace Quorvel::Authoring {

std::vector<SourceFile> AssetBuild::SourcesOfKind(std::string_view extension) const {
    std::vector<SourceFile> found;
    for (const Path& file : std::filesystem::recursive_directory_iterator(sources)) {
        if (file.extension() != extension) continue;
        // Only the last extension goes: a/b.pixels becomes a/b.
        found.push_back({file, file.lexically_relative(sources).replace_extension().generic_string()});
    }
    std::ranges::sort(found, {}, &SourceFile::resourcePath);
    return found;
}

}  // namespace Quorvel::Authoring
