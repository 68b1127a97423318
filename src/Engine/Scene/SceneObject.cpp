/*
 * Carries out changes to the scene tree and lets the engine act on them. A change of activity or
 * parent is made first, then handed to Propagate for a tree or Settle for a component, where
 * callbacks fall due. Ownership moves through Attach and Detach between the lists that Siblings
 * finds: the parent's children, or the owner's roots when parent_ is null.
 */
#include "Engine/Scene/SceneObject.h"

#include <fmt/format.h>

#include <algorithm>

#include "Base/Errors.h"
#include "Engine/Scene/SceneOwner.h"
#include "Engine/Scene/Step.h"
#include "Engine/Scene/TypeName.h"

namespace Quorvel {

SceneOwner& Component::Scene() const {
    return *object_->owner_;
}

const std::string& Component::Name() const {
    return object_->Name();
}

void Component::SetEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    Scene().Settle(*this);
}

bool Component::IsActiveAndEnabled() const {
    return enabled_ && object_->IsActiveInHierarchy();
}

void Component::StartRoutine(Step step, std::function<void(std::exception_ptr)> onEnd) {
    Scene().StartRoutine(*this, std::move(step), std::move(onEnd));
}

void Component::StopRoutines() {
    Scene().StopRoutines(*this);
}

void SceneObject::SetActive(bool active) {
    if (active == active_) return;
    active_ = active;
    owner_->Propagate(*this);
}

SceneObject* SceneObject::Child(std::string_view name) const {
    for (const auto& child : children_)
        if (child->name_ == name) return child.get();
    return nullptr;
}

bool SceneObject::IsInside(const SceneObject& ancestor) const {
    const SceneObject* object = this;
    while (object && object != &ancestor) object = object->parent_;
    return object != nullptr;
}

std::string SceneObject::Path() const {
    return parent_ ? parent_->Path() + "/" + name_ : name_;
}

SceneObject& SceneObject::AddChild(std::string name) {
    return AddChild(std::make_unique<SceneObject>(), std::move(name));
}

SceneObject& SceneObject::AddChild(std::unique_ptr<SceneObject> child, std::string name) {
    // Named before it is attached, since attaching may run callbacks that read the name.
    child->name_ = std::move(name);
    return Attach(*owner_, this, std::move(child));
}

// Owner and parent come first because Siblings picks the list by them; Propagate comes last, with
// the object in place.
SceneObject& SceneObject::Attach(SceneOwner& owner, SceneObject* parent, std::unique_ptr<SceneObject> owned) {
    SceneObject& object = *owned;
    object.owner_ = &owner;
    object.parent_ = parent;
    object.Siblings().push_back(std::move(owned));
    owner.Propagate(object);
    return object;
}

// The list must be found before parent_ is cleared. Activity is not touched here; it is brought up
// to date when Attach propagates.
std::unique_ptr<SceneObject> SceneObject::Detach() {
    List& siblings = Siblings();
    const auto place = siblings.begin() + SiblingIndex();
    std::unique_ptr<SceneObject> owned = std::move(*place);
    siblings.erase(place);
    parent_ = nullptr;
    return owned;
}

void SceneObject::SetParent(SceneObject* parent) {
    if (parent == parent_) return;
    // IsInside counts the object itself, so it is refused as its own parent too. A cycle would
    // make the walks up parent_ endless.
    if (parent && parent->IsInside(*this)) throw ArgumentException(fmt::format("{} cannot lie under itself.", name_));
    Attach(*owner_, parent, Detach());
}

SceneObject::List& SceneObject::Siblings() const {
    return parent_ ? parent_->children_ : owner_->roots_;
}

int SceneObject::SiblingIndex() const {
    // From the front, where the objects that are raised every frame already are.
    const List& siblings = Siblings();
    int index = static_cast<int>(siblings.size()) - 1;
    while (siblings[index].get() != this) --index;
    return index;
}

// An index out of range is clamped. In A B C D, moving B to 3 gives A C D B, and moving D to 1
// gives A D B C; the others keep their order.
void SceneObject::SetSiblingIndex(int index) {
    List& siblings = Siblings();
    const auto from = siblings.begin() + SiblingIndex();
    const auto to = siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    if (from < to) {
        std::rotate(from, from + 1, to + 1);
    } else {
        std::rotate(to, from, from + 1);
    }
}

void SceneObject::MoveToFront() {
    SetSiblingIndex(static_cast<int>(Siblings().size()) - 1);
}

void SceneObject::KeepAcrossScenes() {
    // A child is freed along with its parent, so it has to become a root first.
    SetParent(nullptr);
    persistent_ = true;
}

void SceneObject::Destroy() {
    owner_->DestroySoon(*this);
}

SceneObject& SceneObject::Clone(SceneObject* parent) const {
    // The copy is finished before it is attached, so a tree cloned under one of its own objects
    // does not contain itself again.
    return Attach(*owner_, parent, owner_->Copy(*this));
}

// A component that does not fit is freed and leaves the object unchanged. OnComponentAdded comes
// before Settle, so that the object's shortcuts are set when the component's callbacks run.
Component& SceneObject::Add(std::unique_ptr<Component> owned) {
    Component& component = *owned;
    if (!component.Fits(*this))
        throw InvalidOperationException(fmt::format("{} cannot take a {}.", name_, TypeName(typeid(component))));
    component.object_ = this;
    components_.push_back(std::move(owned));
    OnComponentAdded(component);
    owner_->Settle(component);
    return component;
}

}  // namespace Quorvel
