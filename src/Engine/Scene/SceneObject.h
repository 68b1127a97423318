#pragma once

#include <boost/describe/class.hpp>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "Engine/Scene/Entity.h"
#include "Engine/Scene/Handle.h"

/// Lists the members that scene files store and clones copy; put it last in the class. They may be
/// private: numbers, flags, enums, texts, vectors, colours, rectangles, `Handle`s, `shared_ptr`s to
/// assets, described records, and vectors, arrays and optionals of those. Everything not listed is
/// run-time state, which a loaded or cloned object starts afresh.
#define QUORVEL_AUTHORED(Class, Base, ...) BOOST_DESCRIBE_CLASS(Class, (Base), (__VA_ARGS__), (), ())

// The scene tree: its objects and the components they own. Both see the engine only as a `SceneOwner`.

namespace Quorvel {

class SceneObject;
class SceneOwner;
class Step;

/// A piece of behaviour owned by a scene object. Made by `SceneObject::Add`; its constructor must
/// not touch the object or the engine. No callback runs under an inactive object or while editing,
/// and an exception that leaves a callback is logged as an error and goes no further.
class Component : public Entity {
public:
    SceneObject& Object() const { return *object_; }
    /// The scene's clock, input, screen and services, as every component sees them.
    SceneOwner& Scene() const;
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

/// Whether a search looks at objects that are not active in the hierarchy.
enum class Search { All, ActiveOnly };

/// A named node of the scene tree, which owns its children and its components.
/// Made by `Engine::CreateObject`, `AddChild` or `Clone`.
class SceneObject : public Entity {
public:
    /// What holds the tree: its clock, input, screen and services.
    SceneOwner& Scene() const { return *owner_; }
    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    /// The object's own switch; it counts only while all its ancestors are active too.
    bool IsActive() const { return active_; }
    bool IsActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    /// Null for a root of the scene.
    SceneObject* Parent() const { return parent_; }
    /// In drawing order: later children are in front.
    std::span<const std::unique_ptr<SceneObject>> Children() const { return children_; }
    /// The first direct child of that name, or null.
    SceneObject* Child(std::string_view name) const;
    /// True for `ancestor` itself and everything under it.
    bool IsInside(const SceneObject& ancestor) const;
    /// The names from the root down, joined by "/".
    std::string Path() const;

    SceneObject& AddChild(std::string name);
    /// Adopts a freshly constructed object of any kind as the last child.
    SceneObject& AddChild(std::unique_ptr<SceneObject> child, std::string name);
    /// Becomes the last child of `parent`, or a root when it is null. Local geometry is kept.
    void SetParent(SceneObject* parent);
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void MoveToFront();
    void MoveToBack() { SetSiblingIndex(0); }

    /// Becomes a root that outlives scene loads.
    void KeepAcrossScenes();
    /// Disables and frees the whole tree at the end of the frame (at once while editing).
    void Destroy();
    /// Copies the tree with its authored fields under `parent` (null for a new root). References
    /// into the tree lead into the copy; assets and outside references are shared.
    SceneObject& Clone(SceneObject* parent) const;

    /// Adds a component; on an active object it is created and enabled before this returns.
    template <class T>
    T& Add() {
        return static_cast<T&>(Add(std::make_unique<T>()));
    }
    Component& Add(std::unique_ptr<Component> component);
    std::span<const std::unique_ptr<Component>> Components() const { return components_; }

    /// The object's first component that is a `T` (a class or an interface), or null. When `T` is a
    /// kind of object, such as `UiRect`, it is the object itself; so in all the searches below.
    template <class T>
    T* Get() const {
        if constexpr (std::is_base_of_v<SceneObject, T>) {
            return dynamic_cast<T*>(const_cast<SceneObject*>(this));
        } else {
            for (const auto& component : components_)
                if (auto* match = dynamic_cast<T*>(component.get())) return match;
            return nullptr;
        }
    }
    template <class T>
    T& GetOrAdd() {
        T* existing = Get<T>();
        return existing ? *existing : Add<T>();
    }
    /// The `T` of this object or of its nearest ancestor that has one, or null.
    template <class T>
    T* GetInParents() const {
        for (const SceneObject* object = this; object; object = object->parent_)
            if (T* match = object->Get<T>()) return match;
        return nullptr;
    }

    /// Calls `visit(SceneObject&)` on this object and all under it, parents first.
    /// The visitor must leave the tree's shape alone.
    template <class Visitor>
    void ForEachObject(Search search, Visitor&& visit) const {
        if (search == Search::ActiveOnly && !activeInHierarchy_) return;
        visit(const_cast<SceneObject&>(*this));
        for (const auto& child : children_) child->ForEachObject(search, visit);
    }
    /// Every `T` in this tree, the object itself included, in hierarchy order.
    template <class T>
    std::vector<T*> FindAll(Search search = Search::All) const {
        std::vector<T*> found;
        ForEachObject(search, [&](SceneObject& object) {
            if (T* match = object.Get<T>()) found.push_back(match);
        });
        return found;
    }
    /// The first `T` in this tree, or null; with a name, the first on an object of that name.
    template <class T>
    T* Find(std::string_view name = {}, Search search = Search::All) const {
        if (search == Search::ActiveOnly && !activeInHierarchy_) return nullptr;
        if (name.empty() || name == name_)
            if (T* match = Get<T>()) return match;
        for (const auto& child : children_)
            if (T* match = child->Find<T>(name, search)) return match;
        return nullptr;
    }

protected:
    /// Lets a kind of object keep shortcuts to the components it works with.
    virtual void OnComponentAdded(Component& /*component*/) {}

private:
    friend class Component;
    friend class Engine;
    friend class Lifecycle;
    friend class SceneOwner;
    friend class SceneReader;

    using List = std::vector<std::unique_ptr<SceneObject>>;
    /// The list that owns this object: its parent's children or the engine's roots.
    List& Siblings() const;
    static SceneObject& Attach(SceneOwner& owner, SceneObject* parent, std::unique_ptr<SceneObject> object);
    std::unique_ptr<SceneObject> Detach();

    SceneOwner* owner_ = nullptr;
    SceneObject* parent_ = nullptr;
    std::string name_;
    bool active_ = true;
    bool activeInHierarchy_ = false;
    bool persistent_ = false;
    bool dying_ = false;
    std::vector<std::unique_ptr<Component>> components_;
    List children_;

    BOOST_DESCRIBE_CLASS(SceneObject, (), (), (), ())
};

}  // namespace Quorvel
