#include "Application/SaveReader.h"

#include <fmt/core.h>

#include "Base/Errors.h"
#include "Base/Log.h"
#include "Core/SaveJson.h"

namespace Quorvel {
namespace {

/// A disk may report a fault once and then read the same file well.
constexpr int ReadAttempts = 3;

void RefuseTooLarge(std::string_view bytes) {
    if (bytes.size() > Core::MaxSaveBytes) throw InvalidDataException("The save file is too large.");
}

Core::SaveReading ParseSave(std::string_view text) {
    constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
    RefuseTooLarge(text);
    if (text.starts_with(ByteOrderMark)) text.remove_prefix(ByteOrderMark.size());
    return Core::ReadSaveJsonNotingRepairs(text);
}

/// What one look at a candidate found.
struct Look {
    enum class Found { Nothing, Bytes, OddFile, OutOfReach };
    Found found = Found::Nothing;
    std::string bytes{};  ///< With `Bytes`.
    std::string error{};  ///< With `OddFile`, why it could not be read; with `OutOfReach`, the system's reason.
};

/// Tells what stands at the path and reads it, trying the whole look again as a read is tried. A regular file, or a
/// path that could not even be examined, is out of reach when that keeps failing; anything else is no save at all.
Look LookAt(FileSystem& files, const Path& path) {
    for (int attempt = 1;; ++attempt) {
        std::optional<PathKind> kind;
        try {
            kind = files.Kind(path);
            // A folder is never the player's save, and never moved: saving names it instead.
            if (kind == PathKind::Missing || kind == PathKind::Folder) return {};
            return {Look::Found::Bytes, files.Read(path, Core::MaxSaveBytes + 1)};
        } catch (const IOException& error) {
            if (attempt < ReadAttempts) continue;
            if (kind == PathKind::Other) return {Look::Found::OddFile, {}, error.what()};
            const auto* refused = dynamic_cast<const FileError*>(&error);
            return {Look::Found::OutOfReach, {}, refused ? refused->reason : error.what()};
        }
    }
}

/// Looks at one candidate, noting in `search` a file out of reach, which it passes over, and an unreadable one, which
/// it keeps aside. The reading and the bytes of a file that holds a save.
std::optional<std::pair<Core::SaveReading, std::string>> Examine(FileSystem& files, std::span<const Path> candidates,
                                                                 int index, UtcTicks now, SaveSearch& search) {
    const Path& candidate = candidates[index];
    Look look = LookAt(files, candidate);
    if (look.found == Look::Found::Nothing) return std::nullopt;
    if (look.found == Look::Found::OutOfReach) {
        LogWarning(fmt::format("A save candidate could not be opened, and is left as it is: {}: {}", candidate.string(),
                               look.error));
        search.outOfReach.push_back({index, look.error});
        return std::nullopt;
    }
    if (index == 0 && look.found == Look::Found::Bytes) search.firstBytes = look.bytes;
    try {
        if (look.found == Look::Found::OddFile) throw IOException(look.error);
        Core::SaveReading reading = ParseSave(look.bytes);
        return std::pair{std::move(reading), std::move(look.bytes)};
    } catch (const std::exception& error) {
        LogWarning(fmt::format("A save candidate could not be read: {}", error.what()));
        const bool hasBytes = look.found == Look::Found::Bytes;
        const auto kept = KeepAside(files, candidate, KeptKind::Unreadable, now,
                                    hasBytes ? std::optional<std::string_view>(look.bytes) : std::nullopt);
        search.unreadable.push_back({index, kept.has_value()});
        return std::nullopt;
    }
}

}  // namespace

std::string ReadBounded(FileSystem& files, const Path& path) {
    for (int attempt = 1;; ++attempt) {
        try {
            return files.Read(path, Core::MaxSaveBytes + 1);
        } catch (const IOException&) {
            if (attempt == ReadAttempts) throw;
        }
    }
}

std::optional<std::string> TryReadBounded(FileSystem& files, const Path& path) {
    try {
        return ReadBounded(files, path);
    } catch (const IOException& error) {
        LogWarning(error.what());
        return std::nullopt;
    }
}

Core::SaveState ReadSave(FileSystem& files, const Path& path) {
    return ParseSave(ReadBounded(files, path)).state;
}

SaveSearch ReadFirstAvailableSave(FileSystem& files, std::span<const Path> candidates, UtcTicks now) {
    SaveSearch search;
    for (int index = 0; index < std::ssize(candidates); ++index) {
        auto found = Examine(files, candidates, index, now, search);
        if (!found) continue;
        auto& [reading, bytes] = *found;
        search.state = std::move(reading.state);
        search.sourceIndex = index;
        if (!reading.repaired) break;
        LogWarning(fmt::format("A save lacked parts, which start afresh: {}", candidates[index].string()));
        search.repaired = KeepAside(files, candidates[index], KeptKind::Repaired, now, bytes).has_value();
        // Its backup is the last whole shop, which the saves to come would push out.
        const int backup = index + 1;
        if (index % 2 == 1 || backup >= std::ssize(candidates)) break;
        if (auto older = Examine(files, candidates, backup, now, search)) {
            const bool whole = !older->first.repaired;
            const KeptKind kind = whole ? KeptKind::Intact : KeptKind::Repaired;
            const auto kept = KeepAside(files, candidates[backup], kind, now, older->second);
            if (whole) search.wholeBackup = {kept.value_or(KeptName(candidates[backup], kind, now)), kept.has_value()};
        }
        break;
    }
    return search;
}

std::string KeptPrefix(const Path& path, KeptKind kind) {
    return fmt::format("{}.{}-", path.filename().string(), NameOf(kind));
}

Path KeptName(const Path& path, KeptKind kind, UtcTicks now) {
    return path.parent_path() / (KeptPrefix(path, kind) + FormatUtcTime(now, "%Y%m%d%H%M%S").value_or("undated"));
}

Path FreeName(FileSystem& files, const Path& path) {
    Path free = path;
    for (int n = 1; files.Kind(free) != PathKind::Missing; ++n) free = WithSuffix(path, fmt::format("-{}", n));
    return free;
}

std::optional<UtcTicks> SaveTimeIn(std::string_view bytes) {
    try {
        return ParseSave(bytes).state.lastSavedUtcTicks;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::optional<Path> FindKept(FileSystem& files, const Path& path, KeptKind kind, std::string_view bytes) {
    const std::string prefix = KeptPrefix(path, kind);
    try {
        for (const Path& entry : files.List(path.has_parent_path() ? path.parent_path() : ".")) {
            const std::string name = entry.filename().string();
            if (!name.starts_with(prefix) || name.ends_with(".tmp") || files.Kind(entry) != PathKind::File) continue;
            if (files.Read(entry, bytes.size() + 1) == bytes) return entry;
        }
    } catch (const IOException&) {
        // Then one more copy is made, which does no harm.
    }
    return std::nullopt;
}

std::optional<Path> KeepAside(FileSystem& files, const Path& path, KeptKind kind, UtcTicks now,
                              std::optional<std::string_view> knownBytes) {
    try {
        std::string read;
        const std::string_view bytes = knownBytes ? *knownBytes : (read = ReadBounded(files, path));
        RefuseTooLarge(bytes);
        if (auto kept = FindKept(files, path, kind, bytes)) return kept;
        const Path copy = KeptName(path, kind, now);
        if (files.Kind(copy) != PathKind::Missing) {
            throw IOException(fmt::format("'{}' already exists.", copy.string()));
        }
        try {
            files.WriteAtomically(copy, bytes);
        } catch (const NotDurable& error) {
            // The copy is there; another one would be no safer.
            LogWarning(fmt::format("A kept copy of a save may not survive a power cut: {}", error.what()));
        }
        return copy;
    } catch (const std::exception& error) {
        LogWarning(fmt::format("Could not preserve {} save: {}", NameOf(kind), error.what()));
        return std::nullopt;
    }
}

}  // namespace Quorvel
