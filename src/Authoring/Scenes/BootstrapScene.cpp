/*
 * Writes a scene of two objects, a camera with the palette's ink as its background and one that
 * carries ShopBootstrap. The application's types are registered first, because AuthorScene needs
 * them to store the scene.
 */
#include "Authoring/Scenes/BootstrapScene.h"

#include "Application/ApplicationTypes.h"
#include "Application/ShopBootstrap.h"
#include "Application/ShopSceneFlow.h"
#include "Authoring/SceneWriter.h"
#include "Engine/Scene/Camera.h"
#include "Engine/Scene/Engine.h"
#include "UI/Kit/ShopUiPalette.h"

namespace Quorvel::Authoring {

void WriteBootstrapScene(AssetBuild& build) {
    RegisterApplicationTypes();
    AuthorScene(build.output, Runtime::ShopSceneFlow::BootstrapScenePath, [](Engine& engine) {
        engine.CreateObject("Camera").Add<Camera>().background = UI::ShopUiPalette().ink;
        engine.CreateObject("Bootstrap").Add<Runtime::ShopBootstrap>();
    });
}

}  // namespace Quorvel::Authoring
