#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "Engine/Scene/SceneObject.h"

namespace Quorvel {

class Routines;

/// The engine's own: decides which callback each component is owed, and makes the calls.
/// Nothing is freed from inside a callback, which is what makes the plain pointers held here safe.
class Lifecycle {
public:
    Lifecycle(Routines& routines, bool playing) : routines_(routines), playing_(playing) {}

    /// Carries a change of activity or parent down these trees, then settles the components it reached.
    void Propagate(std::span<SceneObject* const> trees);
    void Propagate(SceneObject& tree);
    /// Creates, enables or disables a component, if its state calls for it.
    void Settle(Component& component);

    void RunStarts() { RunPass(nullptr); }
    void RunInput() { RunPass(&Component::OnInput); }
    void RunUpdates() { RunPass(&Component::OnUpdate); }
    void RunLateUpdates() { RunPass(&Component::OnLateUpdate); }
    void AnnounceFocus(bool focused);
    void AnnouncePause(bool paused);
    void AnnounceQuit();

    void DestroySoon(SceneObject& tree);
    /// Destroys what `DestroySoon` was given, and whatever that dooms in turn.
    void DestroyDoomed();
    /// Disables all the trees, then tells all of them, then frees them.
    void DestroyNow(std::vector<SceneObject*> trees);

private:
    static void UpdateActivity(SceneObject& object, std::vector<Component*>& reached);
    void Create(Component& component);
    void RunPass(void (Component::*callback)());
    void Announce(const std::function<void(Component&)>& tell);
    void CloseGaps();

    Routines& routines_;
    bool playing_;
    std::vector<Component*> running_;  // In the order they were enabled; null where one has left since.
    bool hasGaps_ = false;
    std::int64_t pass_ = 0;
    std::vector<Handle<SceneObject>> doomed_;
};

}  // namespace Quorvel
