#pragma once

#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "Application/UnseenCopies.h"
#include "Base/Errors.h"
#include "Base/FileSystem.h"
#include "Base/Time.h"
#include "Core/SaveState.h"

namespace Quorvel {

/// A folder stands where a save must put a file. The game never moves or removes a folder.
struct FolderInTheWay : IOException {
    explicit FolderInTheWay(Path path);

    Path folder;
};

/// A save was refused because, when the shop was loaded, a save file could not be reached. Nothing is known of what
/// it holds, so this session writes nothing over it, nor beside it.
struct SaveOutOfReach : IOException {
    SaveOutOfReach();
};

/// Adds a sentence to a message for the player.
void AddSentence(std::string& message, std::string_view sentence);

/// The save file, its backup and the saves of earlier versions, in one folder.
///
/// Whichever step fails, and whenever the program dies, the folder holds the last shop or the new one, whole. A file
/// that could not be read, or that opened only with parts made up, is never replaced before its bytes are safe under
/// another name. A file that could not be reached at all is never touched: while one is, the store writes nothing.
/// Once loaded, a file at the save's name that the store did not read or write itself is kept aside: a save swaps its
/// draft and the file at the save's name in one step, and judges what it displaced only then.
class SaveStore {
public:
    struct Loaded {
        std::optional<Core::SaveState> state{};  ///< As stored; none when nothing could be read.
        std::string welcomeMessage{};            ///< Tells the player about a recovery; else empty.
    };

    SaveStore() = default;
    SaveStore(FileSystem& files, Path folder);

    Path SavePath() const;
    /// The save of the version before this one.
    Path LegacySavePath() const;

    /// Tries the save, its backup, then each earlier version and its backup, newest first.
    Loaded Load(UtcTicks now);
    /// Replaces the save, whose old content becomes the backup. Throws IOException, FolderInTheWay or SaveOutOfReach,
    /// and then the save is not replaced or what it displaced is still to be judged, or NotDurable once all is done.
    void Write(const Core::SaveState& state);
    /// Copies the save to its name plus `suffix`. Throws IOException, and then an older copy is still whole.
    void CopyAside(std::string_view suffix);
    /// True while a save could not be reached when loading, so that nothing is written.
    bool SavesNothing() const { return aSaveIsOutOfReach_; }
    /// What the writes since the last call have to tell the player; mostly empty.
    std::string TakeNews() { return std::exchange(news_, {}); }

private:
    /// What stood at the save's name before a save took its place.
    struct Displaced {
        bool known = false;                 ///< Whether the bytes the store last read or wrote are known.
        std::optional<std::string> seen{};  ///< Their digest; none when nothing was there, or it was not read.
        bool damaged = false;               ///< The save that was read could not be, and its bytes are kept aside.
    };

    void JudgeLeftDraft(UtcTicks now);
    void ClearDraft(UtcTicks now);
    void PutInPlace(std::string text, UtcTicks now);
    bool Exchange(std::string& text, UtcTicks now);
    void Settle(UtcTicks now, bool justSwapped, UnseenCopies::Found found = UnseenCopies::Found::InPlaceOfTheSave);
    void Placed(std::string text);
    void RotateIntoBackup();
    void KeepIfUnseen(UtcTicks now);
    std::optional<Path> RescueIfOnlyCopy(const Path& path);
    void ThrowIfAFolderIsInTheWay();
    void RemoveUnfinishedCopies(std::span<const Path> candidates);
    void Discard(const Path& scratch);

    FileSystem* files_ = &FileSystem::Disk();
    Path folder_;
    bool saveIsDamaged_ = false;
    bool aSaveIsOutOfReach_ = false;
    bool swapRefused_ = false;          // The file system cannot swap two names, so saves take the older way of steps.
    std::map<Path, Path> unpreserved_;  // Files to keep of which no copy could be made, and the names to move them to.
    // The bytes at the save's name as this store last read or wrote them, none when it found nothing there. Not known
    // before a load or a write, and then whatever stands there is the save.
    bool knowsSave_ = false;
    std::optional<std::string> seenSave_;
    std::optional<UtcTicks> playedSince_;  // The save time of the shop last read or written.
    std::optional<Displaced> parked_;      // What a save displaced to the draft's name and has not yet judged.
    UnseenCopies unseen_;
    std::string news_;
};

}  // namespace Quorvel
