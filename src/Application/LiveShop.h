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

    /// None before `Load`.
    const std::shared_ptr<Core::Economy>& Game() const { return game_; }
    void SetGame(std::shared_ptr<Core::Economy> game) { game_ = std::move(game); }
    const SaveStore& Store() const { return store_; }
    const std::string& SaveStatus() const { return saveStatus_; }

    /// Opens the stored shop or a fresh one, credits the time away and saves. Returns the welcome message, if any.
    /// An isolated shop starts fresh, touches no file and is not moved by the clock.
    std::string Load(SaveStore store, Clock utcNow, bool isolated);
    bool IsIsolated() const { return isolated_; }
    /// Runs the shop up to the present. True after a gap so long that it counts as time away, which is worth a save.
    bool CatchUp();
    /// Forgets the time that has not been credited yet.
    void RestartClock() { lastClock_ = utcNow_(); }

    /// True when the shop is on the disk. A failure is logged and shows in `SaveStatus`.
    bool Save();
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
    std::shared_ptr<Core::Economy> Reopen(Core::SaveState state) const;

    SaveStore store_;
    Clock utcNow_;
    bool isolated_ = false;
    std::shared_ptr<Core::Economy> game_;
    UtcTicks lastClock_ = 0;
    std::string saveStatus_ = "Local save ready";
    bool failNextSave_ = false;
};

}  // namespace Quorvel
