#pragma once

#include <concepts>
#include <cstddef>
#include <memory>

#include "Engine/Scene/Entity.h"

namespace Quorvel {

[[noreturn]] void ThrowEmptyHandle();

/// A pointer to a scene object or component that reads as null once its target is destroyed.
/// It tests, compares and passes as a `T*`; dereferencing an empty one throws.
/// `T` may be incomplete wherever the handle is only stored or read.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) : target_(target) {
        if (target) alive_ = static_cast<const Entity*>(target)->alive_;
    }
    template <class U>
    requires std::convertible_to<U*, T*> Handle(U& target) : Handle(static_cast<T*>(&target)) {}
    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Handle(const Handle<U>& other)
        : Handle(static_cast<T*>(other.Get())) {}

    T* Get() const { return alive_ && *alive_ ? target_ : nullptr; }
    operator T*() const { return Get(); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!alive_ || !*alive_) ThrowEmptyHandle();
        return *target_;
    }

private:
    T* target_ = nullptr;
    std::shared_ptr<const bool> alive_;
};

}  // namespace Quorvel
