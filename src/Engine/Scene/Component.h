#pragma once

#include <boost/describe/class.hpp>
#include <exception>
#include <functional>
#include <string>

#include "Engine/Scene/Entity.h"
#include "Engine/Scene/Handle.h"

/// Lists the members that scene files store and clones copy; put it last in the class. They may be
/// private: numbers, flags, enums, texts, vectors, colours, rectangles, `Handle`s, `shared_ptr`s to
/// assets, described records, and vectors, arrays and optionals of those. Everything not listed is
/// run-time state, which a loaded or cloned object starts afresh.
#define QUORVEL_AUTHORED(Class, Base, ...) BOOST_DESCRIBE_CLASS(Class, (Base), (__VA_ARGS__), (), ())

namespace Quorvel {

class Engine;
class SceneObject;
class Step;

/// A piece of behaviour owned by a scene object. Made by `SceneObject::Add`; its constructor must
/// not touch the object or the engine. No callback runs under an inactive object or while editing,
/// and an exception that leaves a callback is logged as an error and goes no further.
class Component : public Entity {
public:
    SceneObject& Object() const { return *object_; }
    Engine& GetEngine() const;
    /// The name of the component's object.
    const std::string& Name() const;

    bool IsEnabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;

    /// Runs `step` up to its first wait now and the rest in later frames, until this component is
    /// destroyed. An exception ends the whole routine: only the step that threw unwinds, and the
    /// steps waiting on it are dropped after `onEnd` has run. `onEnd` gets that exception, or null
    /// after a normal end; without it the exception is logged.
    void StartRoutine(Step step, std::function<void(std::exception_ptr)> onEnd = {});
    /// Drops this component's routines where they wait; their `onEnd` does not run.
    void StopRoutines();

protected:
    Component() = default;

    /// Whether it can live on that object; adding it to one that it cannot throws.
    virtual bool Fits(const SceneObject& /*object*/) const { return true; }

    /// Once, when the object first becomes active; authored fields are in place. When a whole tree
    /// becomes active, all of it is created before any of it is enabled.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the component's first per-frame callback.
    virtual void OnStart() {}
    /// The three per-frame callbacks. Each runs on all components, in the order they were enabled,
    /// before the next begins.
    virtual void OnInput() {}
    virtual void OnUpdate() {}
    virtual void OnLateUpdate() {}
    virtual void OnDisable() {}
    /// Only after `OnCreate`; the whole dying tree is disabled but still intact. What must be freed
    /// even by a component that never ran belongs in its destructor.
    virtual void OnDestroy() {}

    virtual void OnFocusChanged(bool /*focused*/) {}
    virtual void OnPauseChanged(bool /*paused*/) {}
    /// Once, on every enabled component, before the engine destroys anything.
    virtual void OnQuit() {}

private:
    friend class Lifecycle;
    friend class SceneObject;

    SceneObject* object_ = nullptr;
    bool enabled_ = true;
    bool created_ = false;
    bool started_ = false;
    int runningSlot_ = -1;  // Its place among the enabled components, between OnEnable and OnDisable.
    std::int64_t lastPass_ = 0;

    BOOST_DESCRIBE_CLASS(Component, (), (), (), ())
};

}  // namespace Quorvel
