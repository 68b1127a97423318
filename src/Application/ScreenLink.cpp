/*
 * Binds the session to one screen at a time and carries the selected station and one waiting
 * notice over the gap between screens.
 */
#include "Application/ScreenLink.h"

#include <algorithm>
#include <utility>

namespace Quorvel {

using Runtime::ShopSceneKind;
namespace ShopStations = Runtime::ShopStations;

void ScreenLink::Attach(ShopApp& app, ShopScreen& view, Camera& camera, ShopSceneKind kind) {
    // Must run before `currentScene_` changes: the leaving screen's station is read back only
    // while the kind still says Gameplay.
    if (hud_ != &view) Detach(hud_);
    hud_ = view;
    worldCamera_ = camera;
    currentScene_ = kind;
    try {
        view.Initialize(app, kind == ShopSceneKind::MainMenu);
    } catch (...) {
        hud_ = nullptr;
        worldCamera_ = nullptr;
        throw;
    }
    SelectStation(gameplayStation_);
}

void ScreenLink::Detach(const ShopScreen* view) {
    if (view != hud_) return;
    RememberViewSelection();
    hud_ = nullptr;
    worldCamera_ = nullptr;
}

void ScreenLink::SelectStation(int station) {
    // A station out of range is clamped, so -1 selects station 0.
    gameplayStation_ = std::clamp(station, 0, ShopStations::StationCount - 1);
    if (ShowsGameplay()) hud_->SelectStation(gameplayStation_);
}

void ScreenLink::RememberViewSelection() {
    if (ShowsGameplay()) gameplayStation_ = hud_->SelectedStation();
}

void ScreenLink::ClosePopup() const {
    if (hud_) hud_->ClosePopup();
}

void ScreenLink::Notify(std::string message, float seconds) {
    if (hud_) {
        hud_->Notify(std::move(message), seconds);
    } else {
        pendingNotice_ = Notice{std::move(message), seconds};
    }
}

void ScreenLink::DeliverPendingNotice() {
    // Emptied before the call, because without a screen `Notify` stores the notice again.
    if (auto notice = std::exchange(pendingNotice_, std::nullopt)) Notify(std::move(notice->message), notice->seconds);
}

}  // namespace Quorvel
