#pragma once

#include <optional>
#include <string>

#include "Application/ShopSceneKind.h"
#include "Application/ShopScreen.h"
#include "Application/ShopStations.h"
#include "Engine/Scene/Camera.h"

namespace Quorvel {

/// The session's tie to the present screen, and what it keeps for the next one: the selected station and a notice.
class ScreenLink {
public:
    ShopScreen* Hud() const { return hud_; }
    Camera* WorldCamera() const { return worldCamera_; }
    /// The kind of the last screen that was attached, even after it has gone.
    Runtime::ShopSceneKind CurrentScene() const { return currentScene_; }

    /// Binds `view` in place of any other screen and shows it the remembered station. If binding throws, no screen
    /// is attached.
    void Attach(ShopApp& app, ShopScreen& view, Camera& camera, Runtime::ShopSceneKind kind);
    /// Nothing unless `view` is the attached screen.
    void Detach(const ShopScreen* view);

    /// Selects the station on the gameplay screen, now or when it comes.
    void SelectStation(int station);
    void RememberViewSelection();
    void ClosePopup() const;

    /// Without a screen the notice waits for one, in place of any earlier notice.
    void Notify(std::string message, float seconds);
    void DeliverPendingNotice();

private:
    struct Notice {
        std::string message;
        float seconds = 0;
    };

    bool ShowsGameplay() const { return hud_ && currentScene_ == Runtime::ShopSceneKind::Gameplay; }

    Handle<ShopScreen> hud_;
    Handle<Camera> worldCamera_;
    Runtime::ShopSceneKind currentScene_ = Runtime::ShopSceneKind::Bootstrap;
    int gameplayStation_ = Runtime::ShopStations::Counter;
    std::optional<Notice> pendingNotice_;
};

}  // namespace Quorvel
