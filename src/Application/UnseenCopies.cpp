#include "Application/UnseenCopies.h"

#include <fmt/core.h>

#include <algorithm>

#include "Application/SaveReader.h"
#include "Base/Digest.h"
#include "Base/Errors.h"
#include "Base/Log.h"
#include "Core/SaveJson.h"

namespace Quorvel {
namespace {

std::string FirstSentence(UnseenCopies::Found found, bool readable, const Path& kept) {
    if (found == UnseenCopies::Found::LeftByAStop) {
        return fmt::format("A save file was left under a temporary name when the game last stopped; it is kept as {}.",
                           kept.filename().string());
    }
    return fmt::format(
        "A save file that the game {} took the place of yours; it is kept as {}, and your shop is "
        "saved as before.",
        readable ? "had not opened" : "could not open", kept.filename().string());
}

bool IsLink(FileSystem& files, const Path& path) {
    try {
        return files.LinkTarget(path).has_value();
    } catch (const IOException& error) {
        LogWarning(error.what());
        return false;
    }
}

/// A copy that the disk did not confirm is in place all the same.
void CopyTo(FileSystem& files, const Path& name, const std::string& bytes) {
    try {
        files.WriteAtomically(name, bytes);
    } catch (const NotDurable& error) {
        LogWarning(fmt::format("A kept copy of a save may not survive a power cut: {}", error.what()));
    }
}

}  // namespace

std::string UnseenCopies::Keep(FileSystem& files, const Path& save, const Path& at,
                               const std::optional<std::string>& bytes, std::optional<UtcTicks> playedSince,
                               UtcTicks now, Found found) {
    if (bytes && FindKept(files, save, KeptKind::Unseen, *bytes)) {
        if (at != save) files.Remove(at);
        return {};
    }
    const Path kept = Put(files, save, at, bytes, now);
    kept_.push_back({kept, bytes ? std::optional(Sha256Hex(*bytes)) : std::nullopt});
    // The same bytes come back when a sync tool puts back what it had: they were told of once.
    if (bytes && !told_.insert(*kept_.back().digest).second) return {};
    ++newcomers_;
    if (newcomers_ == 2) {
        return "Another copy of the game seems to be saving to this folder, perhaps on another computer that syncs "
               "it; the two will write over each other's shop until one of them is closed.";
    }
    if (newcomers_ > 2) return {};
    std::string news = FirstSentence(found, bytes.has_value(), kept);
    const std::optional<UtcTicks> savedAt = bytes ? SaveTimeIn(*bytes) : std::nullopt;
    if (savedAt && playedSince && *savedAt > *playedSince) {
        news += fmt::format(
            " It was saved after the shop you are playing: to go back to it, quit the game and copy it over {}.",
            save.filename().string());
    }
    return news;
}

/// A copy where the file must stay, as the save must, or where it is a link, whose target may change once it is kept;
/// else a move, which needs neither its bytes nor free space.
Path UnseenCopies::Put(FileSystem& files, const Path& save, const Path& at, const std::optional<std::string>& bytes,
                       UtcTicks now) {
    const std::optional<Path> oldest = TakeOldest(files, save);
    const Path name = oldest ? *oldest : FreeName(files, KeptName(save, KeptKind::Unseen, now));
    if (bytes && (at == save || IsLink(files, at))) {
        try {
            CopyTo(files, name, *bytes);
            if (at != save) files.Remove(at);
            return name;
        } catch (const IOException& error) {
            LogWarning(fmt::format("Could not copy unseen save, which is moved instead: {}", error.what()));
        }
    }
    files.Rename(at, name);
    return name;
}

UnseenCopies::UnseenCopies(UtcTicks sessionStart) : since_(FormatUtcTime(sessionStart, "%Y%m%d%H%M%S").value_or("")) {}

/// The unseen copies beside `save` that another copy of the game kept while this session ran, as a folder that two
/// computers sync brings them in.
std::size_t UnseenCopies::KeptElsewhere(FileSystem& files, const Path& save) const {
    const std::string prefix = KeptPrefix(save, KeptKind::Unseen);
    std::size_t count = 0;
    try {
        for (const Path& entry : files.List(save.parent_path())) {
            const std::string name = entry.filename().string();
            if (!name.starts_with(prefix) || name.ends_with(".tmp") || name.substr(prefix.size()) < since_) continue;
            count += std::none_of(kept_.begin(), kept_.end(), [&](const Copy& copy) { return copy.name == entry; });
        }
    } catch (const IOException& error) {
        LogWarning(error.what());
    }
    return count;
}

/// Once this session's copies and those kept elsewhere meanwhile are `MostKept`, the name of the oldest copy that
/// this session kept, for the next to replace: a name is never removed, since a sync that carries no removals would
/// bring it back. Only a copy that still holds what this session put there is its own; one that does not is no
/// longer counted, and one that could not be read is never replaced.
std::optional<Path> UnseenCopies::TakeOldest(FileSystem& files, const Path& save) {
    if (kept_.size() + KeptElsewhere(files, save) < MostKept) return std::nullopt;
    for (auto copy = kept_.begin(); copy != kept_.end();) {
        if (!copy->digest) {
            ++copy;
            continue;
        }
        try {
            if (files.Kind(copy->name) == PathKind::File &&
                Sha256Hex(files.Read(copy->name, Core::MaxSaveBytes + 1)) == *copy->digest) {
                Path name = copy->name;
                kept_.erase(copy);
                return name;
            }
            copy = kept_.erase(copy);
        } catch (const IOException& error) {
            LogWarning(fmt::format("An older unseen save stays as it is: {}", error.what()));
            ++copy;
        }
    }
    return std::nullopt;
}

}  // namespace Quorvel
