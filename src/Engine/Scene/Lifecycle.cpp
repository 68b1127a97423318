/*
 * Turns changes of activity into callbacks and runs the passes of each frame. Flags are updated
 * down a tree first; `Create` and `Settle` then bring each component reached into line with them.
 * `runningSlot_` is a component's index in `running_`, or -1 while it is not running. Destruction
 * takes the same road: a dying tree becomes inactive, so its components are disabled before they
 * are told and freed.
 */
#include "Engine/Scene/Lifecycle.h"

#include <algorithm>
#include <utility>

#include "Base/Log.h"
#include "Engine/Scene/Routines.h"

namespace Quorvel {
namespace {

// A snapshot that includes inactive objects, so callbacks may change the trees while it is walked.
std::vector<Component*> ComponentsUnder(std::span<SceneObject* const> trees) {
    std::vector<Component*> components;
    for (const SceneObject* tree : trees) {
        tree->ForEachObject(Search::All, [&](const SceneObject& object) {
            for (const auto& component : object.Components()) components.push_back(component.get());
        });
    }
    return components;
}

}  // namespace

// Three sweeps, so every flag is right before the first callback, and each component reached has
// had its turn at `OnCreate` before the first is enabled.
void Lifecycle::Propagate(std::span<SceneObject* const> trees) {
    std::vector<Component*> reached;
    for (SceneObject* tree : trees) UpdateActivity(*tree, reached);
    for (Component* component : reached) Create(*component);
    for (Component* component : reached) Settle(*component);
}

void Lifecycle::Propagate(SceneObject& tree) {
    SceneObject* const trees[] = {&tree};
    Propagate(trees);
}

void Lifecycle::UpdateActivity(SceneObject& object, std::vector<Component*>& reached) {
    const bool active = object.active_ && !object.dying_ && (!object.parent_ || object.parent_->activeInHierarchy_);
    // Children depend on this object only through the flag, so when it is unchanged nothing below
    // needs a visit.
    if (active == object.activeInHierarchy_) return;
    object.activeInHierarchy_ = active;
    for (const auto& component : object.components_) reached.push_back(component.get());
    for (const auto& child : object.children_) UpdateActivity(*child, reached);
}

void Lifecycle::Create(Component& component) {
    if (!playing_ || component.created_ || !component.Object().IsActiveInHierarchy()) return;
    // Set before the call, so a callback that leads back here cannot create it twice.
    component.created_ = true;
    RunLogged([&] { component.OnCreate(); });
}

// Goes by the state as it is now rather than by the change that led here: an earlier callback may have undone it.
void Lifecycle::Settle(Component& component) {
    Create(component);
    const bool shouldRun = playing_ && component.IsActiveAndEnabled();
    if (shouldRun == (component.runningSlot_ >= 0)) return;
    if (shouldRun) {
        // Listed before `OnEnable`, so a component that switches itself off in there is found
        // running and gets its `OnDisable`.
        component.runningSlot_ = static_cast<int>(running_.size());
        running_.push_back(&component);
        RunLogged([&] { component.OnEnable(); });
    } else {
        // Blanked rather than erased, because a pass may be walking the list by index.
        running_[std::exchange(component.runningSlot_, -1)] = nullptr;
        hasGaps_ = true;
        RunLogged([&] { component.OnDisable(); });
    }
}

// The list may grow meanwhile: a component enabled during the pass takes part in it, but never twice.
void Lifecycle::RunPass(void (Component::*callback)()) {
    CloseGaps();
    ++pass_;
    for (std::size_t slot = 0; slot < running_.size(); ++slot) {
        Component* component = running_[slot];
        // A component switched off and on again during pass 7 returns in a new slot at the end,
        // but its `lastPass_` is already 7, so it is skipped.
        if (!component || std::exchange(component->lastPass_, pass_) == pass_) continue;
        if (!std::exchange(component->started_, true)) RunLogged([&] { component->OnStart(); });
        // `OnStart` may have disabled it, so the slot is checked again.
        if (callback && component->runningSlot_ >= 0) RunLogged([&] { (component->*callback)(); });
    }
}

void Lifecycle::CloseGaps() {
    if (!std::exchange(hasGaps_, false)) return;
    std::erase(running_, nullptr);
    // From [A, null, C], C moves from slot 2 to slot 1 and must be told.
    for (int slot = 0; slot < std::ssize(running_); ++slot) running_[slot]->runningSlot_ = slot;
}

void Lifecycle::Announce(const std::function<void(Component&)>& tell) {
    // A copy, so components enabled by a callback are not told, while the slot check drops those
    // disabled by one.
    const std::vector<Component*> audience = running_;
    for (Component* component : audience)
        if (component && component->runningSlot_ >= 0) RunLogged([&] { tell(*component); });
}

void Lifecycle::AnnounceFocus(bool focused) {
    Announce([=](Component& component) { component.OnFocusChanged(focused); });
}

void Lifecycle::AnnouncePause(bool paused) {
    Announce([=](Component& component) { component.OnPauseChanged(paused); });
}

void Lifecycle::AnnounceQuit() {
    Announce([](Component& component) { component.OnQuit(); });
}

void Lifecycle::DestroySoon(SceneObject& tree) {
    if (playing_) {
        doomed_.emplace_back(tree);
    } else {
        DestroyNow({&tree});
    }
}

void Lifecycle::DestroyDoomed() {
    // Callbacks during destruction may doom more trees, hence the loop.
    while (!doomed_.empty()) {
        std::vector<SceneObject*> trees;
        // A handle is null if its tree has gone since, and a tree doomed twice is taken once.
        for (SceneObject* tree : std::exchange(doomed_, {}))
            if (tree && std::ranges::find(trees, tree) == trees.end()) trees.push_back(tree);
        DestroyNow(std::move(trees));
    }
}

void Lifecycle::DestroyNow(std::vector<SceneObject*> trees) {
    for (SceneObject* tree : trees) tree->dying_ = true;
    Propagate(trees);
    // Only components that had `OnCreate` get `OnDestroy`, and clearing the flag keeps it to once.
    for (Component* component : ComponentsUnder(trees))
        if (std::exchange(component->created_, false)) RunLogged([&] { component->OnDestroy(); });
    // Comes after `OnDestroy`, to catch routines started there, and before the freeing, since the
    // test needs each owner's object.
    routines_.StopWhere([&](const Component& owner) {
        return std::ranges::any_of(trees, [&](const SceneObject* tree) { return owner.Object().IsInside(*tree); });
    });

    // Every handle goes empty before the first destructor runs, so none can reach a half-freed neighbour.
    for (Component* component : ComponentsUnder(trees)) component->Expire();
    // Holds all the trees until the end, so one listed inside another can still be detached after
    // its parent.
    SceneObject::List remains;
    for (SceneObject* tree : trees) {
        tree->ForEachObject(Search::All, [](SceneObject& object) { object.Expire(); });
        remains.push_back(tree->Detach());
    }
}

}  // namespace Quorvel
