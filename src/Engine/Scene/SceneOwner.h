#pragma once

#include <cstdint>
#include <exception>
#include <functional>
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

namespace Quorvel {

class Step;

/// A scene on its way in. Poll it once a frame: `while (!load.IsDone()) co_await NextFrame();`
class SceneLoad {
public:
    /// True once the old scene is gone and the new one is enabled.
    bool IsDone() const { return *done_; }

private:
    friend class Engine;
    std::shared_ptr<bool> done_ = std::make_shared<bool>(false);
};

/// The engine as its objects and components see it: the roots of the tree, this frame's clock and input, and the
/// machine's services. It also hears of every change that may owe a component a callback. `Engine` derives from it
/// and runs the frames; the tree knows only this face, so a component is handed what it may use and no more.
class SceneOwner {
public:
    SceneOwner(const SceneOwner&) = delete;
    SceneOwner& operator=(const SceneOwner&) = delete;

    // The tree

    std::span<const std::unique_ptr<SceneObject>> Roots() const { return roots_; }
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

    SceneObject& CreateObject(std::string name);
    /// Adopts a freshly constructed object of any kind as a root.
    SceneObject& CreateObject(std::unique_ptr<SceneObject> object, std::string name);

    // Scenes, by resource path ("Scenes/Gameplay")

    virtual bool CanLoadScene(std::string_view path) = 0;
    /// Replaces all but the persistent objects at the start of the next frame.
    /// Throws now, and changes nothing, when the scene is missing or damaged.
    virtual SceneLoad LoadScene(std::string_view path) = 0;
    const std::string& ScenePath() const { return scenePath_; }
    /// The last part of the scene's path.
    std::string SceneName() const;

    // The frame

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
    bool HasFocus() const { return focused_; }

    // The machine

    /// False while editing, when objects are built and saved and no callback runs.
    bool IsPlaying() const { return playing_; }
    const LaunchInfo& Launch() const { return host_.launch; }
    const ScreenMetrics& Screen() const { return screen_; }
    Display& GetDisplay() const { return host_.display; }
    /// Null without a sound device.
    SoundOutput* Sound() const { return host_.sound; }
    Resources& Assets() { return resources_; }
    Preferences& Prefs() { return preferences_; }

    /// Asks the main loop to stop after this frame. The first request's code stands.
    void Quit(int exitCode = 0);
    /// Set once quitting was asked for.
    std::optional<int> ExitCode() const { return exitCode_; }

protected:
    SceneOwner(Host host, bool playing);
    ~SceneOwner() = default;

    Host host_;
    bool playing_;
    ScreenMetrics screen_;
    Resources resources_;
    Preferences preferences_;
    std::vector<std::unique_ptr<SceneObject>> roots_;
    std::string scenePath_;
    std::optional<int> exitCode_;

    std::span<const InputEvent> input_;
    std::int64_t frameCount_ = 0;
    double time_ = 0;
    float deltaTime_ = 0;
    bool focused_ = true;

private:
    friend class Component;
    friend class SceneObject;

    /// Carries a change of activity or parent down this tree, then settles the components it reached.
    virtual void Propagate(SceneObject& tree) = 0;
    /// Creates, enables or disables a component, if its state calls for it.
    virtual void Settle(Component& component) = 0;
    /// Disables and frees the tree at the end of the frame, or at once while editing.
    virtual void DestroySoon(SceneObject& tree) = 0;
    /// A copy of the tree with its authored fields, not yet attached anywhere.
    virtual std::unique_ptr<SceneObject> Copy(const SceneObject& tree) = 0;
    virtual void StartRoutine(Component& component, Step step, std::function<void(std::exception_ptr)> onEnd) = 0;
    virtual void StopRoutines(const Component& component) = 0;
};

/// Lets frames pass until that much of the scene's `RealTime` has.
Step WaitSeconds(const SceneOwner& scene, double seconds);

}  // namespace Quorvel
