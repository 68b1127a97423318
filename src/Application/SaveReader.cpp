#include "Application/SaveReader.h"

#include <fmt/core.h>

#include "Base/Errors.h"
#include "Base/Log.h"
#include "Core/SaveJson.h"

namespace Quorvel {
namespace {

/// Far above any real save. It keeps a stray huge file from filling the memory.
constexpr std::size_t MaxSaveBytes = std::size_t{16} << 20;

std::string ReadBounded(FileSystem& files, const Path& path) {
    std::string bytes = files.Read(path, MaxSaveBytes + 1);
    if (bytes.size() > MaxSaveBytes) throw InvalidDataException("The save file is too large.");
    return bytes;
}

bool PreserveBrokenSave(FileSystem& files, const Path& path, UtcTicks now) {
    try {
        const Path copy = UnreadableName(path, now);
        if (files.Kind(copy) != PathKind::Missing) {
            throw IOException(fmt::format("'{}' already exists.", copy.string()));
        }
        files.WriteAtomically(copy, ReadBounded(files, path));
        return true;
    } catch (const std::exception& error) {
        LogWarning(fmt::format("Could not preserve unreadable save: {}", error.what()));
        return false;
    }
}

}  // namespace

Core::SaveState ReadSave(FileSystem& files, const Path& path) {
    constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
    std::string text = ReadBounded(files, path);
    if (text.starts_with(ByteOrderMark)) text.erase(0, ByteOrderMark.size());
    return Core::ReadSaveJson(text);
}

SaveSearch ReadFirstAvailableSave(FileSystem& files, std::span<const Path> candidates, UtcTicks now) {
    SaveSearch search;
    for (int index = 0; index < std::ssize(candidates); ++index) {
        const Path& candidate = candidates[index];
        try {
            if (files.Kind(candidate) != PathKind::File) continue;
            search.state = ReadSave(files, candidate);
            search.sourceIndex = index;
            break;
        } catch (const std::exception& error) {
            LogWarning(fmt::format("A save candidate could not be read: {}", error.what()));
            search.unreadable.push_back({index, PreserveBrokenSave(files, candidate, now)});
        }
    }
    return search;
}

Path UnreadableName(const Path& path, UtcTicks now) {
    return WithSuffix(path, ".unreadable-" + FormatUtcTime(now, "%Y%m%d%H%M%S").value_or("undated"));
}

}  // namespace Quorvel
