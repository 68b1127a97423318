#pragma once

#include <string>
#include <string_view>

#include "Application/ShopSceneKind.h"
#include "Engine/Scene/SceneObject.h"

namespace Quorvel {
class ScreenLink;
}

namespace Quorvel::Runtime {

/// Moves between the title menu and the shop, one load at a time. It lives on the session's object.
class ShopSceneFlow final : public Component {
public:
    static constexpr std::string_view BootstrapScenePath = "Scenes/Bootstrap";
    static constexpr std::string_view MainMenuScenePath = "Scenes/MainMenu";
    static constexpr std::string_view GameplayScenePath = "Scenes/Gameplay";

    /// `screens` belongs to the session on the same object, so it lasts as long as this does.
    void Initialize(ScreenLink& screens);

    void ShowMainMenu() { Navigate(ShopSceneKind::MainMenu); }
    void EnterShop() { Navigate(ShopSceneKind::Gameplay); }

    bool IsTransitioning() const { return transitioning_; }
    /// Why the last navigation failed, as the player was told; empty if it did not.
    const std::string& LastError() const { return lastError_; }

private:
    void Navigate(ShopSceneKind destination);
    Step LoadView(std::string_view path, ShopSceneKind destination);
    void Fail(std::string notice, std::string_view logLine);

    ScreenLink* screens_ = nullptr;
    bool transitioning_ = false;
    std::string lastError_;
};

}  // namespace Quorvel::Runtime
