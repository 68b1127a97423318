#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "Base/FileSystem.h"
#include "Base/Time.h"
#include "Core/SaveState.h"

namespace Quorvel {

/// The record in a save file, checked but not yet migrated. Throws IOException or InvalidDataException.
Core::SaveState ReadSave(FileSystem& files, const Path& path);

/// What a walk along a list of save files found.
struct SaveSearch {
    struct Unreadable {
        int index = 0;
        bool preserved = false;  ///< A copy of it was put aside.
    };

    std::optional<Core::SaveState> state{};
    int sourceIndex = -1;
    std::vector<Unreadable> unreadable{};  ///< The files that were met before the source, in order.
};

/// Reads the first candidate that can be read. Each unreadable one on the way is logged and copied aside; no
/// candidate is ever changed.
SaveSearch ReadFirstAvailableSave(FileSystem& files, std::span<const Path> candidates, UtcTicks now);

/// The name under which an unreadable save is kept.
Path UnreadableName(const Path& path, UtcTicks now);

}  // namespace Quorvel
