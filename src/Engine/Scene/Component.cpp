/*
 * Passes a component's requests on to its object and its engine, whose lifecycle and routines do
 * the work.
 */
#include "Engine/Scene/Component.h"

#include "Engine/Scene/Engine.h"
#include "Engine/Scene/Lifecycle.h"
#include "Engine/Scene/Routines.h"

namespace Quorvel {

Engine& Component::GetEngine() const {
    return object_->GetEngine();
}

const std::string& Component::Name() const {
    return object_->Name();
}

void Component::SetEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    // The flag is stored first, since the lifecycle is handed only the component and not the new
    // value.
    GetEngine().lifecycle_->Settle(*this);
}

bool Component::IsActiveAndEnabled() const {
    return enabled_ && object_->IsActiveInHierarchy();
}

void Component::StartRoutine(Step step, std::function<void(std::exception_ptr)> onEnd) {
    GetEngine().routines_->Start(*this, std::move(step), std::move(onEnd));
}

void Component::StopRoutines() {
    // Compares addresses, so routines of other components on the same object go on.
    GetEngine().routines_->StopWhere([this](const Component& owner) { return &owner == this; });
}

}  // namespace Quorvel
