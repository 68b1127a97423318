#pragma once

#include "Application/ShopSceneKind.h"
#include "Application/ShopScreen.h"
#include "Engine/Scene/Camera.h"
#include "Engine/Scene/SceneObject.h"

namespace Quorvel::Runtime {

/// Attaches its scene's screen to the session for as long as it is enabled. A scene that is opened directly gets its
/// session from here.
class ShopSceneEntry final : public Component {
public:
    /// For authoring. `sessionTemplate` is an inactive object that carries a `ShopApp`.
    void Configure(ShopSceneKind kind, ShopScreen* view, Camera* camera, SceneObject* sessionTemplate = nullptr);

private:
    void OnEnable() override;
    void OnDisable() override;

    Handle<SceneObject> sessionTemplate_;
    Handle<ShopScreen> hud_;
    Handle<Camera> worldCamera_;
    ShopSceneKind sceneKind_ = ShopSceneKind::MainMenu;

    Handle<ShopApp> session_;

    QUORVEL_AUTHORED(ShopSceneEntry, Component, sessionTemplate_, hud_, worldCamera_, sceneKind_)
};

}  // namespace Quorvel::Runtime
