#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "Application/SaveStore.h"
#include "Base/Time.h"
#include "Core/Economy.h"

namespace Quorvel {

/// The shop being played, kept in step with the clock and with the disk.
class LiveShop {
public:
    using Clock = std::function<UtcTicks()>;

    /// A stored shop opened ahead of its session, with the time away credited up to `openedAt`; nothing written yet.
    struct Opened {
        SaveStore store;
        std::string welcomeMessage;
        std::shared_ptr<Core::Economy> game;  ///< None when nothing could be read.
        UtcTicks openedAt = 0;
    };

    /// Reads the shop of `store` as `Load` does, and may run on a thread of its own while the program starts.
    static Opened Open(SaveStore store, UtcTicks now);

    /// None before `Load`.
    const std::shared_ptr<Core::Economy>& Game() const { return game_; }
    void SetGame(std::shared_ptr<Core::Economy> game) { game_ = std::move(game); }
    const SaveStore& Store() const { return store_; }
    const std::string& SaveStatus() const { return saveStatus_; }

    /// Opens the stored shop or a fresh one, credits the time away and saves. Returns the welcome message, if any.
    /// An isolated shop starts fresh, touches no file and is not moved by the clock.
    std::string Load(SaveStore store, Clock utcNow, bool isolated);
    /// The same, with the shop that `Open` read of that store; the time since it was opened is played as one frame.
    std::string Load(Opened opened, Clock utcNow);
    bool IsIsolated() const { return isolated_; }
    /// Runs the shop up to the present. True after a gap so long that it counts as time away, which is worth a save.
    bool CatchUp();
    /// Forgets the time that has not been credited yet.
    void RestartClock() { lastClock_ = utcNow_(); }

    /// True when the shop is on the disk. A failure is logged and shows in `SaveStatus`.
    bool Save();
    /// What the saves since the last call have to tell the player; mostly empty.
    std::string TakeNews() { return store_.TakeNews(); }
    /// True when a save could not be opened at the start, so that nothing is written until the next.
    bool SavesNothing() const { return !isolated_ && store_.SavesNothing(); }
    /// Makes the next save of an isolated shop fail.
    void SetFailNextSave(bool fail) { failNextSave_ = fail; }
    bool FailNextSave() const { return failNextSave_; }

    /// Backs the shop up and starts a new one. Throws IOException, with the shop unchanged, if the backup fails.
    void Reset();
    /// Backs the shop up and replaces it with the one in `json`; false, with the shop unchanged, on any failure.
    bool TryRestore(std::string_view json);

private:
    void WriteSave();
    void BackUp(std::string_view suffix);
    static std::shared_ptr<Core::Economy> Reopen(Core::SaveState state, UtcTicks now);

    SaveStore store_;
    Clock utcNow_;
    bool isolated_ = false;
    std::shared_ptr<Core::Economy> game_;
    UtcTicks lastClock_ = 0;
    std::string saveStatus_ = "Local save ready";
    bool failNextSave_ = false;
};

}  // namespace Quorvel
