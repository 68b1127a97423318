#include "Application/SaveStore.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "Application/SaveReader.h"
#include "Application/SwapNote.h"
#include "Base/Digest.h"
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

/// The temporary name of a copy being put aside, which a kill can leave behind.
bool IsUnfinishedCopy(const Path& entry, std::span<const Path> candidates) {
    const std::string name = entry.filename().string();
    if (!name.ends_with(".tmp")) return false;
    return std::any_of(candidates.begin(), candidates.end(), [&](const Path& candidate) {
        for (std::size_t kind = 0; kind < KeptKindNames.size(); ++kind) {
            if (name.starts_with(KeptPrefix(candidate, static_cast<KeptKind>(kind)))) return true;
        }
        return false;
    });
}

Path DraftOf(const Path& save) {
    return WithSuffix(save, ".tmp");
}

/// Where a save notes, before it swaps, what its draft holds and what it expects to displace.
Path NoteOf(const Path& save) {
    return WithSuffix(save, ".tmp.note");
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
    unseen_ = UnseenCopies(now);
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
    playedSince_ = search.state ? search.state->lastSavedUtcTicks : 0;
    for (const auto& [index, preserved] : search.unreadable) {
        if (index == 0) saveIsDamaged_ = true;
        if (!preserved) unpreserved_.emplace(candidates[index], KeptName(candidates[index], KeptKind::Unreadable, now));
    }
    if (search.repaired) {
        const Path& source = candidates[search.sourceIndex];
        // It must not become the backup, which a save replaces: that may be the last whole shop.
        if (search.sourceIndex == 0) saveIsDamaged_ = true;
        if (!*search.repaired) unpreserved_.emplace(source, KeptName(source, KeptKind::Repaired, now));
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
    if (!aSaveIsOutOfReach_) JudgeLeftDraft(now);
    return {std::move(search.state), std::move(message)};
}

void SaveStore::Write(const Core::SaveState& state) {
    if (aSaveIsOutOfReach_) throw SaveOutOfReach();
    std::string text = Core::ToIndentedJson(state);
    // The next start could not read it, and would lose the shop that is on the disk now.
    if (text.size() > Core::MaxSaveBytes) throw IOException("The shop has grown too large to save.");
    const Path draft = DraftOf(SavePath());
    try {
        files_->CreateFolder(folder_);
        ClearDraft(state.lastSavedUtcTicks);
        try {
            files_->Write(draft, text);
            PutInPlace(std::move(text), state.lastSavedUtcTicks);
        } catch (const IOException&) {
            if (!parked_) {
                Discard(draft);
                Discard(NoteOf(SavePath()));
            }
            throw;
        }
    } catch (const IOException&) {
        ThrowIfAFolderIsInTheWay();
        throw;
    }
    playedSince_ = state.lastSavedUtcTicks;
    try {
        files_->SyncFolder(folder_);
    } catch (const IOException& error) {
        throw NotDurable(error.what());
    }
}

void SaveStore::CopyAside(std::string_view suffix) {
    files_->WriteAtomically(WithSuffix(SavePath(), suffix), files_->Read(SavePath()));
}

/// A stop between two steps of a save can leave a file at the draft's name, which is never removed unread. Without a
/// note, no swap had begun, and it is a draft that never took its place; with one, it is either that draft or what
/// the swap displaced, which is judged as the save would have judged it.
void SaveStore::JudgeLeftDraft(UtcTicks now) {
    const Path save = SavePath();
    const Path note = NoteOf(save);
    try {
        const std::optional<SwapNote> written = ReadSwapNote(*files_, note);
        if (files_->Kind(DraftOf(save)) == PathKind::File) {
            const std::optional<std::string> bytes = TryReadBounded(*files_, DraftOf(save));
            if (!written || (bytes && Sha256Hex(*bytes) == written->draft)) {
                files_->Remove(DraftOf(save));
            } else {
                parked_ = Displaced{.known = true, .seen = written->seen, .damaged = written->damaged};
                Settle(now, false, UnseenCopies::Found::LeftByAStop);
            }
        }
        Discard(note);
    } catch (const IOException& error) {
        LogWarning(error.what());
        parked_ = Displaced{.known = true};  // Then the first save judges it, as one that it displaced.
    }
}

/// Makes way for a new draft. What an earlier save displaced and could not judge is judged first.
void SaveStore::ClearDraft(UtcTicks now) {
    if (parked_) return Settle(now, false);
    files_->Remove(DraftOf(SavePath()));
}

void SaveStore::PutInPlace(std::string text, UtcTicks now) {
    const Path save = SavePath();
    if (saveIsDamaged_) {
        RescueIfOnlyCopy(save);
        RescueIfOnlyCopy(BackupOf(save));
    }
    if (!swapRefused_ && Exchange(text, now)) return;
    // The older way, for a file system that cannot swap: a file that comes between two of its steps is not seen.
    KeepIfUnseen(now);
    if (!saveIsDamaged_ && files_->Kind(save) == PathKind::File) RotateIntoBackup();
    files_->Rename(DraftOf(save), save);
    Placed(std::move(text));
}

/// Swaps the draft and whatever stands at the save's name, then judges that. A note written first tells the next
/// start, should the program stop in between, which of the two the draft's name holds. False when the file system
/// cannot swap.
bool SaveStore::Exchange(std::string& text, UtcTicks now) {
    const Path save = SavePath();
    const Path note = NoteOf(save);
    if (files_->Kind(save) == PathKind::Folder) throw FolderInTheWay(save);
    const Displaced displaced{knowsSave_, seenSave_ ? std::optional(Sha256Hex(*seenSave_)) : std::nullopt,
                              saveIsDamaged_};
    files_->Write(note, TextOf(SwapNote{Sha256Hex(text), displaced.seen, displaced.damaged}));
    bool swapped = false;
    try {
        swapped = files_->Displace(DraftOf(save), save);
    } catch (const StepUnsupported& error) {
        swapRefused_ = true;
        LogWarning(fmt::format("Saves take more steps, since this folder cannot swap two files: {}", error.what()));
        Discard(note);
        return false;
    }
    Placed(std::move(text));
    if (!swapped) {
        Discard(note);
        return true;
    }
    parked_ = displaced;
    Settle(now, true);
    return true;
}

/// What a save displaced, now at the draft's name, is the backup when it is what this store last read or wrote, is
/// dropped when that was a damaged save already kept aside, and is kept as an unseen save otherwise.
void SaveStore::Settle(UtcTicks now, bool justSwapped, UnseenCopies::Found found) {
    const Path save = SavePath();
    const Path draft = DraftOf(save);
    const Displaced displaced = *parked_;
    const PathKind kind = files_->Kind(draft);
    if (kind == PathKind::Folder) {
        parked_.reset();
        if (!justSwapped) throw FolderInTheWay(draft);
        // A folder came in between, and goes back where it was: the save did not happen.
        files_->Displace(draft, save);
        knowsSave_ = displaced.known;
        seenSave_.reset();
        saveIsDamaged_ = displaced.damaged;
        throw FolderInTheWay(save);
    }
    const std::optional<std::string> bytes = kind == PathKind::Missing ? std::nullopt : TryReadBounded(*files_, draft);
    if (kind == PathKind::Missing) {
        // Taken away by someone else.
    } else if (!displaced.known || (bytes && displaced.seen && Sha256Hex(*bytes) == *displaced.seen)) {
        if (displaced.damaged) {
            files_->Remove(draft);
        } else {
            RescueIfOnlyCopy(BackupOf(save));
            files_->Rename(draft, BackupOf(save));
        }
    } else {
        LogWarning(fmt::format("A save that the game had not read took the place of its own: {}", save.string()));
        AddSentence(news_, unseen_.Keep(*files_, save, draft, bytes, playedSince_, now, found));
    }
    parked_.reset();
    Discard(NoteOf(save));
}

/// The new save stands at its name.
void SaveStore::Placed(std::string text) {
    seenSave_ = std::move(text);
    knowsSave_ = true;
    saveIsDamaged_ = false;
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

/// Without a swap: a file at the save's name that this store neither read nor wrote is kept before the save moves
/// it, by a copy, or by a move where it cannot be read or copied, and the player is told.
void SaveStore::KeepIfUnseen(UtcTicks now) {
    const Path save = SavePath();
    const PathKind kind = files_->Kind(save);
    if (!knowsSave_ || kind == PathKind::Missing || kind == PathKind::Folder) return;
    const std::optional<std::string> bytes = TryReadBounded(*files_, save);
    if (kind == PathKind::Other && !bytes) return;  // A pipe or a broken link, which the save replaces as before.
    if (bytes && bytes == seenSave_) return;
    LogWarning(fmt::format("A save that the game had not read took the place of its own: {}", save.string()));
    AddSentence(news_, unseen_.Keep(*files_, save, save, bytes, playedSince_, now));
    seenSave_ = files_->Kind(save) == PathKind::Missing ? std::nullopt : std::move(bytes);
}

/// Moves a file that was to be kept aside out of the way if it could not be copied. A move needs neither its bytes
/// nor free space, and moves a link or a pipe itself, never what it leads to. The name it now has, if it was moved.
std::optional<Path> SaveStore::RescueIfOnlyCopy(const Path& path) {
    const auto unsafe = unpreserved_.find(path);
    if (unsafe == unpreserved_.end()) return std::nullopt;
    std::optional<Path> moved;
    const PathKind kind = files_->Kind(path);
    if (kind != PathKind::Missing && kind != PathKind::Folder) {
        const Path free = FreeName(*files_, unsafe->second);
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
    for (const Path& path : {save, DraftOf(save), NoteOf(save), backup, WithSuffix(backup, ".tmp")}) {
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
