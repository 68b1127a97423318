#pragma once

#include <cstdint>
#include <memory>

namespace Quorvel {

/// What scene objects and components share: an identity that handles can watch.
class Entity {
public:
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;
    virtual ~Entity();

    /// Distinct for the life of the process, and rising in the order of creation.
    std::int64_t Id() const { return id_; }

protected:
    Entity();

private:
    template <class T>
    friend class Handle;
    friend class Lifecycle;

    /// Empties every handle to it.
    void Expire() { *alive_ = false; }

    std::int64_t id_;
    std::shared_ptr<bool> alive_;
};

}  // namespace Quorvel
