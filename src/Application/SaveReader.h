#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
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
    /// Set when the source lacked something its writer always writes (see `Core::SaveReading`); it tells whether a
    /// copy of the source as it was has been put aside.
    std::optional<bool> repaired{};
    std::vector<Unreadable> unreadable{};  ///< The files that were met before the source, in order.
};

/// The kinds of copies put aside, as they appear in the copies' names.
inline constexpr std::string_view UnreadableKind = "unreadable";
inline constexpr std::string_view RepairedKind = "repaired";

/// Reads the first candidate that can be read. Each unreadable one on the way is logged and copied aside, and so is a
/// repaired source, unless a copy of the same name and bytes is kept already; no candidate is ever changed. A read
/// that fails is tried again before the file counts as unreadable.
SaveSearch ReadFirstAvailableSave(FileSystem& files, std::span<const Path> candidates, UtcTicks now);

/// The names under which an unreadable or a repaired save is kept.
Path UnreadableName(const Path& path, UtcTicks now);
Path RepairedName(const Path& path, UtcTicks now);

}  // namespace Quorvel
