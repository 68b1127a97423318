#include "Application/LiveShop.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

#include "Base/Log.h"
#include "Base/Utf8.h"
#include "Core/SaveJson.h"

namespace Quorvel {

using Core::Economy;

namespace {

/// A longer gap between two frames means that the device slept.
constexpr double LongestFrameSeconds = 10;
constexpr int MaxRestoredCharacters = 1'048'576;

/// A clock that went backwards gives no time.
double SecondsBetween(UtcTicks earlier, UtcTicks later) {
    return std::max(0.0, static_cast<double>(later - earlier) / TicksPerSecond);
}

}  // namespace

LiveShop::Opened LiveShop::Open(SaveStore store, UtcTicks now) {
    SaveStore::Loaded loaded = store.Load(now);
    auto game = loaded.state ? Reopen(std::move(*loaded.state), now) : nullptr;
    return {std::move(store), std::move(loaded.welcomeMessage), std::move(game), now};
}

std::string LiveShop::Load(SaveStore store, Clock utcNow, bool isolated) {
    if (!isolated) {
        const UtcTicks now = utcNow();
        return Load(Open(std::move(store), now), std::move(utcNow));
    }
    store_ = std::move(store);
    utcNow_ = std::move(utcNow);
    isolated_ = true;
    failNextSave_ = false;
    saveStatus_ = "Verification session";
    game_ = std::make_shared<Economy>();
    Save();
    RestartClock();
    return {};
}

std::string LiveShop::Load(Opened opened, Clock utcNow) {
    store_ = std::move(opened.store);
    utcNow_ = std::move(utcNow);
    isolated_ = false;
    failNextSave_ = false;
    game_ = opened.game ? std::move(opened.game) : std::make_shared<Economy>();
    // The time since the shop was opened passes as one frame, since saving stamps the present.
    const double sinceOpened = SecondsBetween(opened.openedAt, utcNow_());
    if (sinceOpened > 0 && game_->IsShopOpen()) game_->Tick(sinceOpened);
    Save();
    RestartClock();
    AddSentence(opened.welcomeMessage, TakeNews());
    return std::move(opened.welcomeMessage);
}

bool LiveShop::CatchUp() {
    const UtcTicks now = utcNow_();
    const double seconds = SecondsBetween(std::exchange(lastClock_, now), now);
    if (isolated_ || !game_->IsShopOpen()) return false;
    if (seconds <= LongestFrameSeconds) {
        game_->Tick(seconds);
        return false;
    }
    game_->AdvanceOfflineWithSummary(seconds);
    return true;
}

bool LiveShop::Save() {
    if (isolated_) return !std::exchange(failNextSave_, false);
    if (!game_) return false;
    try {
        WriteSave();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

void LiveShop::Reset() {
    BackUp(".before-reset");
    game_ = std::make_shared<Economy>();
    RestartClock();
    Save();  // If this fails, the status line says so and the autosave tries again.
}

bool LiveShop::TryRestore(std::string_view json) {
    if (Utf8::Length(json) > MaxRestoredCharacters) return false;
    std::shared_ptr<Economy> restored;
    try {
        Core::SaveState state = Core::ReadSaveJson(json);
        BackUp(".before-cloud-restore");
        restored = Reopen(std::move(state), utcNow_());
    } catch (const std::exception&) {
        return false;
    }
    auto previous = std::exchange(game_, std::move(restored));
    if (!Save()) {
        game_ = std::move(previous);
        return false;
    }
    RestartClock();
    return true;
}

/// Reports a failure in the status line and the log, then throws it on.
void LiveShop::WriteSave() {
    const UtcTicks now = utcNow_();
    const UtcTicks previousStamp = std::exchange(game_->State().lastSavedUtcTicks, now);
    const std::string savedAt = "Saved locally  " + FormatLocalTime(now, "%H:%M").value_or("");
    try {
        store_.Write(game_->State());
    } catch (const NotDurable& error) {
        LogWarning(fmt::format("The save may not survive a power cut: {}", error.what()));
        saveStatus_ = savedAt + ", but it may not survive a power cut";
        return;
    } catch (const SaveOutOfReach&) {
        game_->State().lastSavedUtcTicks = previousStamp;
        saveStatus_ = "Not saved — your save could not be opened";  // Loading told why, once.
        throw;
    } catch (const std::exception& error) {
        game_->State().lastSavedUtcTicks = previousStamp;
        const auto* folder = dynamic_cast<const FolderInTheWay*>(&error);
        saveStatus_ = folder ? fmt::format("Save failed — a folder is in the way: {}", folder->folder.string())
                             : "Save failed — check disk access";
        LogWarning(fmt::format("Saving failed: {}", error.what()));
        throw;
    }
    saveStatus_ = savedAt;
}

/// Saves first, because the file lags behind the shop, by hours if saves have been failing.
void LiveShop::BackUp(std::string_view suffix) {
    if (isolated_) return;
    WriteSave();
    store_.CopyAside(suffix);
}

/// Builds a stored shop and credits the time since it was saved.
std::shared_ptr<Economy> LiveShop::Reopen(Core::SaveState state, UtcTicks now) {
    auto game = std::make_shared<Economy>(std::move(state));
    const UtcTicks savedAt = game->State().lastSavedUtcTicks;  // In range only now that it has been repaired.
    if (game->IsShopOpen() && savedAt > 0) game->AdvanceOfflineWithSummary(SecondsBetween(savedAt, now));
    return game;
}

}  // namespace Quorvel
