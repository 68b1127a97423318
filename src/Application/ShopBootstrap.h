#pragma once

#include "Engine/Scene/SceneObject.h"

namespace Quorvel::Runtime {

/// The first scene's one job: start the session and ask for the title menu.
class ShopBootstrap final : public Component {
public:
    /// Optional: an inactive object that carries a `ShopApp`.
    Handle<SceneObject> sessionTemplate;

private:
    void OnStart() override;

    QUORVEL_AUTHORED(ShopBootstrap, Component, sessionTemplate)
};

}  // namespace Quorvel::Runtime
