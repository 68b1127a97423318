/*
 * Joins a scene's HUD and camera to the session on enabling, and detaches the HUD on disabling.
 */
#include "Application/ShopSceneEntry.h"

#include "Application/ShopApp.h"
#include "Base/Log.h"

namespace Quorvel::Runtime {

void ShopSceneEntry::Configure(ShopSceneKind kind, ShopScreen* view, Camera* camera, SceneObject* sessionTemplate) {
    sceneKind_ = kind;
    hud_ = view;
    worldCamera_ = camera;
    sessionTemplate_ = sessionTemplate;
}

void ShopSceneEntry::OnEnable() {
    if (!hud_ || !worldCamera_ || sceneKind_ == ShopSceneKind::Bootstrap) {
        return LogError("ShopSceneEntry needs its scene HUD, camera and view kind.");
    }
    session_ = ShopApp::EnsureInitialized(Scene(), sessionTemplate_);
    session_->AttachView(hud_, worldCamera_, sceneKind_);
}

void ShopSceneEntry::OnDisable() {
    // The session is empty if OnEnable stopped at its check, and then there is nothing to detach
    // from.
    if (session_) session_->DetachView(hud_);
}

}  // namespace Quorvel::Runtime
