#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Scene/Host.h"
#include "Engine/Scene/Input.h"
#include "Engine/Scene/Preferences.h"
#include "Engine/Scene/Resources.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Step.h"

namespace Quorvel {

class Lifecycle;
class Routines;

/// A scene on its way in. Poll it once a frame: `while (!load.IsDone()) co_await NextFrame();`
class SceneLoad {
public:
    /// True once the old scene is gone and the new one is enabled.
    bool IsDone() const { return *done_; }

private:
    friend class Engine;
    std::shared_ptr<bool> done_ = std::make_shared<bool>(false);
};

/// Owns the scene and runs its frames. One exists at a time.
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

    /// Throws when there is none.
    static Engine& Current();
    /// An engine exists and is not editing.
    static bool IsPlaying();

    // Objects

    SceneObject& CreateObject(std::string name);
    /// Adopts a freshly constructed object of any kind as a root.
    SceneObject& CreateObject(std::unique_ptr<SceneObject> object, std::string name);

    /// The first `T` on an active object, or null; with a name, on an object of that name.
    template <class T>
    T* Find(std::string_view name = {}) const {
        for (const auto& root : roots_)
            if (T* match = root->Find<T>(name, Search::ActiveOnly)) return match;
        return nullptr;
    }
    /// Every `T` on an active object, in hierarchy order.
    template <class T>
    std::vector<T*> FindAll() const {
        std::vector<T*> found;
        for (const auto& root : roots_)
            for (T* match : root->FindAll<T>(Search::ActiveOnly)) found.push_back(match);
        return found;
    }

    // Scenes, by resource path ("Scenes/Gameplay")

    bool CanLoadScene(std::string_view path);
    /// Replaces all but the persistent objects at the start of the next frame.
    /// Throws now, and changes nothing, when the scene is missing or damaged.
    SceneLoad LoadScene(std::string_view path);
    /// The same at once, for the first scene; not from within a frame.
    void OpenScene(std::string_view path);
    const std::string& ScenePath() const { return scenePath_; }
    /// The last part of the scene's path.
    std::string SceneName() const;

    // Frames

    void RunFrame(std::span<const InputEvent> input = {});
    std::int64_t FrameCount() const { return frameCount_; }
    /// Seconds from start-up to the beginning of this frame.
    double Time() const { return time_; }
    /// Seconds between the beginnings of the last frame and this one.
    float DeltaTime() const { return deltaTime_; }
    /// Seconds since start-up, read now.
    double RealTime() const { return host_.clock.Seconds(); }
    UtcTicks UtcNow() const { return host_.clock.UtcNow(); }

    std::span<const InputEvent> Input() const { return input_; }
    /// The key went down in this frame; repeats do not count.
    bool WasPressed(Key key) const;
    bool WasAnyKeyPressed() const;

    // The application

    bool HasFocus() const { return focused_; }
    void SetFocused(bool focused);
    void SetPaused(bool paused);
    /// Asks the main loop to stop after this frame. The first request's code stands.
    void Quit(int exitCode = 0);
    /// Set once quitting was asked for.
    std::optional<int> ExitCode() const { return exitCode_; }

    const LaunchInfo& Launch() const { return host_.launch; }
    const ScreenMetrics& Screen() const { return screen_; }
    Display& GetDisplay() const override { return host_.display; }
    SoundOutput* Sound() const override { return host_.sound; }
    Resources& Assets() override { return resources_; }
    Preferences& Prefs() { return preferences_; }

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

    Host host_;
    Mode mode_;
    ScreenMetrics screen_;
    Resources resources_;
    Preferences preferences_;
    std::unique_ptr<Routines> routines_;
    std::unique_ptr<Lifecycle> lifecycle_;

    std::string scenePath_;
    std::vector<PendingScene> pendingScenes_;

    std::span<const InputEvent> input_;
    std::int64_t frameCount_ = 0;
    double time_ = 0;
    float deltaTime_ = 0;
    bool focused_ = true;
    bool paused_ = false;
    std::optional<int> exitCode_;
};

/// Lets frames pass until that much of `Engine::RealTime` has.
Step WaitSeconds(double seconds);

}  // namespace Quorvel
