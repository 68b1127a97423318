#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Base/FileSystem.h"
#include "Engine/Platform/AssetFolder.h"

namespace Quorvel::Authoring {

/// A hand-written file under the sources folder.
struct SourceFile {
    Path file;
    std::string resourcePath;  ///< Its place under that folder, without the extension.
};

/// What each step of the authoring tool reads from and writes to.
struct AssetBuild {
    Path sources;                   ///< The repository's "assets" folder.
    Path packages;                  ///< The installed npm packages.
    std::vector<Path> systemFonts;  ///< The folders that hold the body font and its fallback.
    Platform::AssetFolder output;

    /// Every source with that extension (".pixels"), in the order of their paths.
    std::vector<SourceFile> SourcesOfKind(std::string_view extension) const;
};

}  // namespace Quorvel::Authoring
