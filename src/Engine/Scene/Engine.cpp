/*
 * Drives the one scene through its frames. A load builds its trees apart from the live scene and
 * queues them; the swap at the start of a frame destroys the roots that are not persistent, moves
 * the new ones into `roots_` and lets the lifecycle wake them. Components run in lifecycle passes,
 * with routines resumed between them, and what was doomed on the way is destroyed last.
 */
#include "Engine/Scene/Engine.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "Base/Errors.h"
#include "Base/Log.h"
#include "Engine/Scene/AudioSource.h"
#include "Engine/Scene/Camera.h"
#include "Engine/Scene/Lifecycle.h"
#include "Engine/Scene/Routines.h"
#include "Engine/Scene/SceneFile.h"
#include "Engine/Scene/TypeRegistry.h"

namespace Quorvel {
namespace {

// Component types register once, for all engines, and the lifecycle's bookkeeping assumes one tree at a time.
bool engineExists = false;

bool IsKeyPress(const InputEvent& event) {
    const auto* input = std::get_if<KeyInput>(&event);
    return input && !input->repeat;
}

}  // namespace

SceneOwner::SceneOwner(Host host, bool playing)
    : host_(std::move(host)),
      playing_(playing),
      screen_(host_.display.Metrics()),
      resources_(host_.assets),
      preferences_(host_.launch.dataFolder / "preferences.json"),
      time_(RealTime()) {}

bool SceneOwner::WasPressed(Key key) const {
    // `IsKeyPress` has to come first: `std::get` throws on a pointer or text event.
    return std::ranges::any_of(
        input_, [=](const InputEvent& event) { return IsKeyPress(event) && std::get<KeyInput>(event).key == key; });
}

bool SceneOwner::WasAnyKeyPressed() const {
    return std::ranges::any_of(input_, IsKeyPress);
}

Engine::Engine(Host host, Mode mode)
    : SceneOwner(std::move(host), mode == Mode::Playing),
      routines_(std::make_unique<Routines>()),
      lifecycle_(std::make_unique<Lifecycle>(*routines_, mode == Mode::Playing)) {
    // A throw here skips the destructor, so the flag stays set for the engine that already exists.
    if (engineExists) throw InvalidOperationException("Only one engine can exist at a time.");
    RegisterTypes<SceneObject, Camera, AudioSource, AudioListener>();
    engineExists = true;
}

Engine::~Engine() {
    // Sent while components are still running, since only those are told.
    lifecycle_->AnnounceQuit();
    routines_->StopWhere([](const Component&) { return true; });
    // The scene goes first: its objects lean on the persistent ones.
    DestroyScene();
    while (!roots_.empty()) lifecycle_->DestroyNow({roots_.back().get()});
    // Cleared after the objects are gone, because their last callbacks may still queue a scene.
    pendingScenes_.clear();
    engineExists = false;
}

SceneObject& SceneOwner::CreateObject(std::string name) {
    return CreateObject(std::make_unique<SceneObject>(), std::move(name));
}

SceneObject& SceneOwner::CreateObject(std::unique_ptr<SceneObject> object, std::string name) {
    object->SetName(std::move(name));
    return SceneObject::Attach(*this, nullptr, std::move(object));
}

void Engine::Propagate(SceneObject& tree) {
    lifecycle_->Propagate(tree);
}

void Engine::Settle(Component& component) {
    lifecycle_->Settle(component);
}

void Engine::DestroySoon(SceneObject& tree) {
    lifecycle_->DestroySoon(tree);
}

std::unique_ptr<SceneObject> Engine::Copy(const SceneObject& tree) {
    return CopyTree(*this, tree);
}

void Engine::StartRoutine(Component& component, Step step, std::function<void(std::exception_ptr)> onEnd) {
    routines_->Start(component, std::move(step), std::move(onEnd));
}

void Engine::StopRoutines(const Component& component) {
    routines_->StopWhere([&](const Component& owner) { return &owner == &component; });
}

bool Engine::CanLoadScene(std::string_view path) {
    return resources_.LoadText(path).has_value();
}

SceneLoad Engine::LoadScene(std::string_view path) {
    // Taking an offered document uses it up, so a second load of the same path reads the text.
    const std::shared_ptr<const Json> offered = resources_.TakeScene(path);
    const std::optional<std::string> text = offered ? std::nullopt : resources_.LoadText(path);
    if (!offered && !text) throw IOException(fmt::format("The scene {} is missing.", path));
    try {
        // Built now rather than at the swap, so a damaged scene throws to the caller and leaves
        // the current one untouched.
        SceneObject::List roots = offered ? ReadParsedScene(*this, *offered) : ReadScene(*this, *text);
        return pendingScenes_.emplace_back(PendingScene{std::string(path), std::move(roots), {}}).load;
    } catch (const std::exception& error) {
        throw InvalidDataException(fmt::format("The scene {} is damaged: {}", path, error.what()));
    }
}

// Swaps in everything queued, in order; this scene was queued last, so it is the one that remains.
void Engine::OpenScene(std::string_view path) {
    LoadScene(path);
    SwapInPendingScenes();
}

std::string SceneOwner::SceneName() const {
    // "Scenes/Menu" gives "Menu". Without a slash, `rfind` gives `npos`, and adding 1 wraps to 0,
    // which keeps the whole path.
    return scenePath_.substr(scenePath_.rfind('/') + 1);
}

void Engine::DestroyScene() {
    // Collected first, because destroying a root takes it out of the list being walked.
    std::vector<SceneObject*> scene;
    for (const auto& root : roots_)
        if (!root->persistent_) scene.push_back(root.get());
    lifecycle_->DestroyNow(std::move(scene));
}

void Engine::SwapInPendingScenes() {
    // The queue is emptied before any callback runs, so a scene loaded during the swap waits for
    // the next one.
    for (PendingScene& scene : std::exchange(pendingScenes_, {})) {
        DestroyScene();
        // Changed only after the old scene is gone, so its last callbacks still see their own
        // scene's name.
        scenePath_ = scene.path;
        std::vector<SceneObject*> arrivals;
        // All roots are in place before the first callback, which may look for any of them.
        for (auto& root : scene.roots) arrivals.push_back(roots_.emplace_back(std::move(root)).get());
        lifecycle_->Propagate(arrivals);
        *scene.load.done_ = true;
    }
}

void Engine::BeginFrame() {
    host_.clock.BeginFrame();
    const double now = RealTime();
    // With `time_` at 10.0 and `now` at 10.5, the delta is 0.5 and `time_` becomes 10.5.
    // Subtracting as doubles keeps short frames exact after a long run.
    deltaTime_ = static_cast<float>(now - std::exchange(time_, now));
    ++frameCount_;
    screen_ = host_.display.Metrics();
    routines_->BeginFrame();
}

void Engine::RunFrame(std::span<const InputEvent> input) {
    BeginFrame();
    SwapInPendingScenes();
    // Comes after the swap, so a new scene's components have started before they see input.
    lifecycle_->RunStarts();

    // Only a view of the caller's events, hence emptied again before the frame returns.
    input_ = input;
    lifecycle_->RunInput();
    lifecycle_->RunUpdates();
    routines_->Resume(ResumePoint::NextFrame);
    lifecycle_->RunLateUpdates();
    RunLogged([&] { host_.display.Present(*this); });
    routines_->Resume(ResumePoint::EndOfFrame);
    input_ = {};

    lifecycle_->DestroyDoomed();
}

void Engine::SetFocused(bool focused) {
    // The field already holds the new value when the callbacks run; repeating the same state
    // announces nothing.
    if (std::exchange(focused_, focused) != focused) lifecycle_->AnnounceFocus(focused);
}

void Engine::SetPaused(bool paused) {
    if (std::exchange(paused_, paused) != paused) lifecycle_->AnnouncePause(paused);
}

void SceneOwner::Quit(int exitCode) {
    // The first exit code stands; later calls change nothing.
    if (!exitCode_) exitCode_ = exitCode;
}

Step WaitSeconds(const SceneOwner& scene, double seconds) {
    // Ends on the first frame at or after this time, so it may run over by part of a frame. The
    // scene is held by reference and must outlive the wait.
    const double until = scene.RealTime() + seconds;
    while (scene.RealTime() < until) co_await NextFrame();
}

}  // namespace Quorvel
