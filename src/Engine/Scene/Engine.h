#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Scene/SceneOwner.h"
#include "Engine/Scene/Step.h"

namespace Quorvel {

class Lifecycle;
class Routines;

/// Owns the scene and runs its frames. One exists at a time. Components know it only as a `SceneOwner`; what is
/// left here is for the platform that drives it.
///
/// A frame is: a pending scene swap, input, updates, routines, late updates,
/// drawing, end-of-frame routines, destruction. Time is never scaled, and frames go on without focus.
class Engine final : public SceneOwner {
public:
    /// While editing, objects are built and saved, and no callback ever runs.
    enum class Mode { Playing, Editing };

    explicit Engine(Host host, Mode mode = Mode::Playing);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    /// Sends the quit callback, then destroys every object.
    ~Engine();

    bool CanLoadScene(std::string_view path) override;
    SceneLoad LoadScene(std::string_view path) override;
    /// The same at once, for the first scene; not from within a frame.
    void OpenScene(std::string_view path);

    void RunFrame(std::span<const InputEvent> input = {});
    void SetFocused(bool focused);
    void SetPaused(bool paused);

private:
    struct PendingScene {
        std::string path;
        SceneObject::List roots;
        SceneLoad load;
    };

    void Propagate(SceneObject& tree) override;
    void Settle(Component& component) override;
    void DestroySoon(SceneObject& tree) override;
    std::unique_ptr<SceneObject> Copy(const SceneObject& tree) override;
    void StartRoutine(Component& component, Step step, std::function<void(std::exception_ptr)> onEnd) override;
    void StopRoutines(const Component& component) override;

    void BeginFrame();
    void DestroyScene();
    void SwapInPendingScenes();

    std::unique_ptr<Routines> routines_;
    std::unique_ptr<Lifecycle> lifecycle_;
    std::vector<PendingScene> pendingScenes_;
    bool paused_ = false;
};

}  // namespace Quorvel
