#include "Application/SaveStore.h"

#include <fmt/core.h>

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
    if (search.sourceIndex % 2 == 1) return "Your shop was recovered from its backup save.";
    if (search.unreadable.empty()) return {};
    if (!search.state) return "Your save could not be read. A fresh shop has opened; unreadable files are preserved.";
    // Without a file of this version, an earlier version's save is an ordinary upgrade.
    if (search.unreadable.front().index >= FirstLegacyCandidate) return {};
    return "Your shop was recovered from the previous version's save. Unreadable files were preserved.";
}

}  // namespace

SaveStore::SaveStore(FileSystem& files, Path folder) : files_(&files), folder_(std::move(folder)) {}

Path SaveStore::SavePath() const {
    return VersionPath(folder_, CurrentVersion);
}

Path SaveStore::LegacySavePath() const {
    return VersionPath(folder_, CurrentVersion - 1);
}

SaveStore::Loaded SaveStore::Load(UtcTicks now) {
    const std::vector<Path> candidates = Candidates(folder_);
    SaveSearch search = ReadFirstAvailableSave(*files_, candidates, now);
    for (const auto& [index, preserved] : search.unreadable) {
        if (index == 0) saveIsDamaged_ = true;
        if (!preserved) unpreserved_.insert(candidates[index]);
    }
    std::string message = WelcomeFor(search);
    return {std::move(search.state), std::move(message)};
}

void SaveStore::Write(const Core::SaveState& state, UtcTicks now) {
    const Path save = SavePath();
    const Path draft = WithSuffix(save, ".tmp");
    files_->CreateFolder(folder_);
    files_->Remove(draft);
    try {
        files_->Write(draft, Core::ToIndentedJson(state));
        if (saveIsDamaged_) {
            RescueIfOnlyCopy(save, now);  // Rotating it would push out the backup that the shop came from.
        } else if (files_->Kind(save) == PathKind::File) {
            RotateIntoBackup(now);
        }
        files_->Rename(draft, save);
    } catch (const IOException&) {
        Discard(draft);
        throw;
    }
    saveIsDamaged_ = false;
    files_->SyncFolder(folder_);
}

void SaveStore::CopyAside(std::string_view suffix) {
    files_->WriteAtomically(WithSuffix(SavePath(), suffix), files_->Read(SavePath()));
}

/// Gives the save's content the backup's name as well, so that neither name is ever without a whole file.
void SaveStore::RotateIntoBackup(UtcTicks now) {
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
    RescueIfOnlyCopy(backup, now);
    files_->Rename(scratch, backup);
}

/// Moves an unreadable file out of the way if it could not be copied. A move needs neither its bytes nor free space.
void SaveStore::RescueIfOnlyCopy(const Path& path, UtcTicks now) {
    if (!unpreserved_.contains(path)) return;
    if (files_->Kind(path) == PathKind::File) {
        const Path stamped = UnreadableName(path, now);
        Path free = stamped;
        for (int n = 1; files_->Kind(free) != PathKind::Missing; ++n) free = WithSuffix(stamped, fmt::format("-{}", n));
        files_->Rename(path, free);
    }
    unpreserved_.erase(path);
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
