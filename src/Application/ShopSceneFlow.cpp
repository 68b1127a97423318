/*
 * Loads the menu or shop scene in a coroutine, then checks that the right screen has attached
 * itself. Navigate sets transitioning_ before starting LoadView, which clears it on success and
 * failure alike; requests made in between are dropped. Fail keeps the message, logs the details
 * and tells the player.
 */
#include "Application/ShopSceneFlow.h"

#include <fmt/core.h>

#include <optional>
#include <utility>

#include "Application/ScreenLink.h"
#include "Base/Log.h"
#include "Engine/Scene/SceneOwner.h"
#include "Engine/Scene/Step.h"

namespace Quorvel::Runtime {
namespace {

constexpr float ErrorNoticeSeconds = 10;

}  // namespace

void ShopSceneFlow::Initialize(ScreenLink& screens) {
    // Comes first, so a load from before the reset cannot go on to change the fresh flag and
    // error.
    StopRoutines();
    screens_ = &screens;
    lastError_.clear();
    transitioning_ = false;
}

void ShopSceneFlow::Navigate(ShopSceneKind destination) {
    if (!Scene().IsPlaying() || !screens_ || transitioning_) return;
    const std::string_view path = destination == ShopSceneKind::MainMenu ? MainMenuScenePath : GameplayScenePath;
    // Being in the right scene is not enough: without a HUD it is loaded again.
    if (Scene().ScenePath() == path && screens_->Hud()) return;
    if (!Scene().CanLoadScene(path)) {
        return Fail("This view is missing from the build. Run the project's scene preparation first.",
                    fmt::format("Cannot load shop scene: {}", path));
    }
    lastError_.clear();
    transitioning_ = true;
    // Must precede the load, during which the old screen detaches.
    screens_->RememberViewSelection();
    StartRoutine(LoadView(path, destination));
}

// The path is a view held across suspensions, so it must point at lasting text, as the static
// scene paths do.
Step ShopSceneFlow::LoadView(std::string_view path, ShopSceneKind destination) {
    std::optional<SceneLoad> load;
    try {
        load = Scene().LoadScene(path);
    } catch (const std::exception& error) {
        transitioning_ = false;
        Fail("Couldn't open this view. Your shop is still saved locally.",
             fmt::format("Shop scene loading failed: {}", error.what()));
        co_return;
    }
    // Meanwhile the old scene's entry detaches its screen and the new one's attaches its own.
    while (!load->IsDone()) co_await NextFrame();
    transitioning_ = false;
    if (!screens_->Hud() || screens_->CurrentScene() != destination) {
        Fail("This scene is missing its shop view connection.",
             fmt::format("A ShopSceneEntry with HUD and camera references is required in {}", path));
    }
}

void ShopSceneFlow::Fail(std::string notice, std::string_view logLine) {
    lastError_ = std::move(notice);
    LogError(logLine);
    screens_->Notify(lastError_, ErrorNoticeSeconds);
}

}  // namespace Quorvel::Runtime
