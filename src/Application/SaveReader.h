#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Base/FileSystem.h"
#include "Base/Time.h"
#include "Core/SaveState.h"

namespace Quorvel {

/// The bytes of a file that may hold a save, and one more when it is too large for one; a read that fails is tried
/// again, as a disk may report a fault once and then read the same file well.
std::string ReadBounded(FileSystem& files, const Path& path);
/// The same, or none with a warning where the file could not be read.
std::optional<std::string> TryReadBounded(FileSystem& files, const Path& path);

/// The record in a save file, checked but not yet migrated. Throws IOException or InvalidDataException.
Core::SaveState ReadSave(FileSystem& files, const Path& path);

/// What a walk along a list of save files found.
struct SaveSearch {
    struct Unreadable {
        int index = 0;
        bool preserved = false;  ///< A copy of it was put aside.
    };
    /// A file that is there, or may be, but that could not be looked at: it tells nothing of what the file holds.
    struct OutOfReach {
        int index = 0;
        std::string reason;  ///< The system's, such as "Permission denied".
    };
    struct WholeBackup {
        Path name;
        bool preserved = false;  ///< The copy was made; else the backup is to be moved to that name.
    };

    std::optional<Core::SaveState> state{};
    int sourceIndex = -1;
    /// Set when the source lacked something its writer always writes (see `Core::SaveReading`); it tells whether a
    /// copy of the source as it was has been put aside.
    std::optional<bool> repaired{};
    std::vector<Unreadable> unreadable{};      ///< The files that were met on the way, in order.
    std::vector<OutOfReach> outOfReach{};      ///< The same; none of them has been copied, moved or changed.
    std::optional<WholeBackup> wholeBackup{};  ///< Where the backup of a repaired source, read whole, is kept.
    /// The bytes of the first candidate, when a file there could be read; none when nothing was there to read.
    std::optional<std::string> firstBytes{};
};

/// The kinds of copies put aside. Each is named in its copies' names by `KeptKindNames`, and whatever deals with kept
/// copies, such as the clean-up of those cut short, walks that table.
enum class KeptKind : std::size_t {
    Unreadable,
    Repaired,
    Intact,
    Unseen,  ///< A file that took the save's place while the game ran, and that it never read.
    Count,
};
inline constexpr std::array KeptKindNames{std::string_view("unreadable"), std::string_view("repaired"),
                                          std::string_view("intact"), std::string_view("unseen")};
static_assert(KeptKindNames.size() == static_cast<std::size_t>(KeptKind::Count), "Every kind needs its name.");
constexpr std::string_view NameOf(KeptKind kind) {
    return KeptKindNames[static_cast<std::size_t>(kind)];
}

/// The beginning of the name of every copy of that kind of the file at `path`, which ends with a stamp.
std::string KeptPrefix(const Path& path, KeptKind kind);

/// Reads the first candidate that can be read. Each unreadable one on the way is logged and copied aside, and so is a
/// repaired source, unless a copy of the same name and bytes is kept already; no candidate is ever changed. A look at
/// a file that fails is tried again; a file that still cannot be looked at is out of reach, and is passed over
/// untouched, since nothing is known of its bytes. Only a file that is there and holds no save is unreadable.
/// Candidates come in pairs, a save and then its backup: the backup of a save that opened repaired is looked at too,
/// and its bytes are kept aside as well, as intact ones where it reads whole.
SaveSearch ReadFirstAvailableSave(FileSystem& files, std::span<const Path> candidates, UtcTicks now);

/// The copy of these bytes of the file at `path` that is kept under a name of this kind already, if any.
std::optional<Path> FindKept(FileSystem& files, const Path& path, KeptKind kind, std::string_view bytes);

/// The name under which a copy of that kind of the file at `path` is kept.
Path KeptName(const Path& path, KeptKind kind, UtcTicks now);

/// `path`, or the first of `path`-1, `path`-2... at which nothing stands.
Path FreeName(FileSystem& files, const Path& path);

/// The save time written in a save's bytes, when they hold one that can be read.
std::optional<UtcTicks> SaveTimeIn(std::string_view bytes);

/// Puts the bytes of `path` aside under a stamped name of the kind given, unless they are kept already; `knownBytes`
/// are those bytes when they have been read. The name they are kept under, or none, with a warning, if that failed.
std::optional<Path> KeepAside(FileSystem& files, const Path& path, KeptKind kind, UtcTicks now,
                              std::optional<std::string_view> knownBytes = std::nullopt);

}  // namespace Quorvel
