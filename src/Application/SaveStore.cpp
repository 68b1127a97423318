#include "Application/SaveStore.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "Application/SaveReader.h"
#include "Base/Errors.h"
#include "Base/Log.h"
#include "Base/ScopeExit.h"
#include "Core/SaveJson.h"

namespace Quorvel {
namespace {

constexpr int CurrentVersion = Core::Catalogue::SchemaVersion;
constexpr int OldestVersion = 2;
constexpr int FirstLegacyCandidate = 2;

Path VersionPath(const Path& folder, int version) {
    return folder / fmt::format("shop-save-v{}.json", version);
}

Path BackupOf(const Path& save) {
    return WithSuffix(save, ".bak");
}

/// Even indexes are saves and odd ones their backups.
std::vector<Path> Candidates(const Path& folder) {
    std::vector<Path> candidates;
    for (int version = CurrentVersion; version >= OldestVersion; --version) {
        candidates.push_back(VersionPath(folder, version));
        candidates.push_back(BackupOf(candidates.back()));
    }
    return candidates;
}

std::string WelcomeFor(const SaveSearch& search) {
    if (!search.outOfReach.empty()) {
        return fmt::format(
            "Your save could not be opened: {}. Nothing will be written over it, and nothing is saved until you "
            "restart.",
            search.outOfReach.front().reason);
    }
    if (search.wholeBackup) {
        return fmt::format(
            "Parts of your save were damaged and reset; the original is kept, and the whole save before it is {}.",
            search.wholeBackup->name.filename().string());
    }
    if (search.repaired) return "Parts of your save were damaged and have been reset; the original file is preserved.";
    if (search.sourceIndex % 2 == 1) return "Your shop was recovered from its backup save.";
    if (search.unreadable.empty()) return {};
    if (!search.state) return "Your save could not be read. A fresh shop has opened; unreadable files are preserved.";
    // Without a file of this version, an earlier version's save is an ordinary upgrade.
    if (search.unreadable.front().index >= FirstLegacyCandidate) return {};
    return "Your shop was recovered from the previous version's save. Unreadable files were preserved.";
}

constexpr std::array KeptKinds{UnreadableKind, RepairedKind, IntactKind, UnseenKind};

/// The temporary name of a copy being put aside, which a kill can leave behind.
bool IsUnfinishedCopy(const Path& entry, std::span<const Path> candidates) {
    const std::string name = entry.filename().string();
    if (!name.ends_with(".tmp")) return false;
    return std::any_of(candidates.begin(), candidates.end(), [&](const Path& candidate) {
        const std::string file = candidate.filename().string();
        return std::any_of(KeptKinds.begin(), KeptKinds.end(),
                           [&](std::string_view kind) { return name.starts_with(fmt::format("{}.{}-", file, kind)); });
    });
}

}  // namespace

SaveOutOfReach::SaveOutOfReach()
    : IOException("A save file could not be opened, so nothing is saved until the next start.") {}

FolderInTheWay::FolderInTheWay(Path path)
    : IOException(fmt::format("A folder is in the way of the save: {}", path.string())), folder(std::move(path)) {}

void AddSentence(std::string& message, std::string_view sentence) {
    if (sentence.empty()) return;
    if (!message.empty()) message += ' ';
    message += sentence;
}

SaveStore::SaveStore(FileSystem& files, Path folder) : files_(&files), folder_(std::move(folder)) {}

Path SaveStore::SavePath() const {
    return VersionPath(folder_, CurrentVersion);
}

Path SaveStore::LegacySavePath() const {
    return VersionPath(folder_, CurrentVersion - 1);
}

SaveStore::Loaded SaveStore::Load(UtcTicks now) {
    const std::vector<Path> candidates = Candidates(folder_);
    RemoveUnfinishedCopies(candidates);
    // The first save replaces a link with a file of its own, and never writes through it.
    std::optional<Path> link;
    try {
        link = files_->LinkTarget(SavePath());
    } catch (const IOException& error) {
        LogWarning(error.what());
    }
    SaveSearch search = ReadFirstAvailableSave(*files_, candidates, now);
    aSaveIsOutOfReach_ = !search.outOfReach.empty();
    knowsSave_ = true;
    seenSave_ = std::move(search.firstBytes);
    for (const auto& [index, preserved] : search.unreadable) {
        if (index == 0) saveIsDamaged_ = true;
        if (!preserved) unpreserved_.emplace(candidates[index], KeptName(candidates[index], UnreadableKind, now));
    }
    if (search.repaired) {
        const Path& source = candidates[search.sourceIndex];
        // It must not become the backup, which a save replaces: that may be the last whole shop.
        if (search.sourceIndex == 0) saveIsDamaged_ = true;
        if (!*search.repaired) unpreserved_.emplace(source, KeptName(source, RepairedKind, now));
    }
    if (search.wholeBackup && !search.wholeBackup->preserved) {
        unpreserved_.emplace(candidates[search.sourceIndex + 1], search.wholeBackup->name);
    }
    std::string message = WelcomeFor(search);
    // Whatever else there is to say, as the link is replaced all the same.
    if (link && search.sourceIndex == 0 && !aSaveIsOutOfReach_) {
        AddSentence(message, fmt::format("Your save was a link to {} elsewhere; the game now saves in its own folder, "
                                         "and that file stays as it was.",
                                         link->filename().string()));
    }
    return {std::move(search.state), std::move(message)};
}

void SaveStore::Write(const Core::SaveState& state) {
    if (aSaveIsOutOfReach_) throw SaveOutOfReach();
    std::string text = Core::ToIndentedJson(state);
    // The next start could not read it, and would lose the shop that is on the disk now.
    if (text.size() > Core::MaxSaveBytes) throw IOException("The shop has grown too large to save.");
    const Path save = SavePath();
    const Path draft = WithSuffix(save, ".tmp");
    try {
        files_->CreateFolder(folder_);
        files_->Remove(draft);
        try {
            files_->Write(draft, text);
            KeepIfUnseen(state.lastSavedUtcTicks);
            if (saveIsDamaged_) {
                // Rotating it would push out the backup, which the shop may have come from.
                RescueIfOnlyCopy(save);
                RescueIfOnlyCopy(BackupOf(save));
            } else if (files_->Kind(save) == PathKind::File) {
                RotateIntoBackup();
            }
            files_->Rename(draft, save);
            seenSave_ = std::move(text);
            knowsSave_ = true;
        } catch (const IOException&) {
            Discard(draft);
            throw;
        }
    } catch (const IOException&) {
        ThrowIfAFolderIsInTheWay();
        throw;
    }
    saveIsDamaged_ = false;
    try {
        files_->SyncFolder(folder_);
    } catch (const IOException& error) {
        throw NotDurable(error.what());
    }
}

void SaveStore::CopyAside(std::string_view suffix) {
    files_->WriteAtomically(WithSuffix(SavePath(), suffix), files_->Read(SavePath()));
}

/// Gives the save's content the backup's name as well, so that neither name is ever without a whole file.
void SaveStore::RotateIntoBackup() {
    const Path save = SavePath();
    const Path backup = BackupOf(save);
    const Path scratch = WithSuffix(backup, ".tmp");
    files_->Remove(scratch);
    // Also after success: a rename between two names of one file leaves both.
    const ScopeExit tidy([&] { Discard(scratch); });
    try {
        files_->Link(save, scratch);
    } catch (const IOException&) {
        files_->Write(scratch, files_->Read(save));  // Not every file system has links.
    }
    RescueIfOnlyCopy(backup);
    files_->Rename(scratch, backup);
}

/// A file at the save's name that this store neither read nor wrote was put there by someone else, and may be a
/// newer shop: its bytes are kept under a name that no save takes before a save moves it, and the player is told.
void SaveStore::KeepIfUnseen(UtcTicks now) {
    const Path save = SavePath();
    if (!knowsSave_ || files_->Kind(save) != PathKind::File) return;
    std::string bytes = files_->Read(save, Core::MaxSaveBytes + 1);
    if (bytes == seenSave_) return;
    LogWarning(fmt::format("A save that the game had not read took the place of its own: {}", save.string()));
    std::optional<Path> kept = KeepAside(*files_, save, UnseenKind, now, bytes);
    if (kept) {
        seenSave_ = std::move(bytes);
    } else {
        unpreserved_.insert_or_assign(save, KeptName(save, UnseenKind, now));  // What was there before is gone.
        kept = RescueIfOnlyCopy(save);
        seenSave_.reset();
    }
    if (!kept) return;
    AddSentence(news_, fmt::format("A save file that the game had not opened took the place of yours; it is kept as "
                                   "{}, and your shop is saved as before.",
                                   kept->filename().string()));
}

/// Moves a file that was to be kept aside out of the way if it could not be copied. A move needs neither its bytes
/// nor free space, and moves a link or a pipe itself, never what it leads to. The name it now has, if it was moved.
std::optional<Path> SaveStore::RescueIfOnlyCopy(const Path& path) {
    const auto unsafe = unpreserved_.find(path);
    if (unsafe == unpreserved_.end()) return std::nullopt;
    std::optional<Path> moved;
    const PathKind kind = files_->Kind(path);
    if (kind != PathKind::Missing && kind != PathKind::Folder) {
        const Path& stamped = unsafe->second;
        Path free = stamped;
        for (int n = 1; files_->Kind(free) != PathKind::Missing; ++n) free = WithSuffix(stamped, fmt::format("-{}", n));
        files_->Rename(path, free);
        moved = free;
    }
    unpreserved_.erase(unsafe);
    return moved;
}

/// Names the folder that made a save fail, since the game never moves one.
void SaveStore::ThrowIfAFolderIsInTheWay() {
    const Path save = SavePath();
    const Path backup = BackupOf(save);
    for (const Path& path : {save, WithSuffix(save, ".tmp"), backup, WithSuffix(backup, ".tmp")}) {
        try {
            if (files_->Kind(path) == PathKind::Folder) throw FolderInTheWay(path);
        } catch (const FolderInTheWay&) {
            throw;
        } catch (const IOException&) {
            // The first error is the one to report.
        }
    }
}

/// Nothing reads these, and each has a name of its own, so no later save would replace it.
void SaveStore::RemoveUnfinishedCopies(std::span<const Path> candidates) {
    try {
        if (files_->Kind(folder_) != PathKind::Folder) return;
        for (const Path& entry : files_->List(folder_)) {
            if (IsUnfinishedCopy(entry, candidates) && files_->Kind(entry) != PathKind::Folder) files_->Remove(entry);
        }
    } catch (const IOException& error) {
        LogWarning(error.what());
    }
}

/// A scratch file that stays behind does no harm: it is never read, and the next save removes it.
void SaveStore::Discard(const Path& scratch) {
    try {
        files_->Remove(scratch);
    } catch (const IOException& error) {
        LogWarning(error.what());
    }
}

}  // namespace Quorvel
