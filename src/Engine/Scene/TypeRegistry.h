#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>

#include "Engine/Scene/FieldLinks.h"
#include "Engine/Scene/TypeName.h"

// This header is slow to compile: include it only from the one source that registers a library's types.

namespace Quorvel {

/// How scene files and clones make and fill one kind of component or object.
struct AuthoredType {
    std::string name;
    std::unique_ptr<Entity> (*create)();
    Json (*write)(const Entity& entity, LinkWriter& links);
    void (*read)(const Json& fields, Entity& entity, LinkReader& links);
};

void RegisterType(const std::type_info& type, AuthoredType description);
/// Both throw for a type that was never registered.
const AuthoredType& RegisteredType(std::string_view name);
const AuthoredType& RegisteredType(const std::type_info& type);

template <class T>
AuthoredType DescribeType() {
    AuthoredType type{TypeName<T>(), []() -> std::unique_ptr<Entity> { return std::make_unique<T>(); },
                      [](const Entity&, LinkWriter&) { return Json::object(); },
                      [](const Json&, Entity&, LinkReader&) {}};
    if constexpr (Record<T>) {
        type.write = [](const Entity& entity, LinkWriter& links) {
            return Encode(static_cast<const T&>(entity), links);
        };
        type.read = [](const Json& fields, Entity& entity, LinkReader& links) {
            DecodeFields(fields, static_cast<T&>(entity), links);
        };
    }
    return type;
}

/// Makes components known to scene files and `Clone`, under their class names. Each library calls it from one
/// function of its own, `RegisterTypes<Lamp, Door>();`, where the targets of their handles are complete types.
/// Registering again does no harm.
template <class... Types>
void RegisterTypes() {
    (RegisterType(typeid(Types), DescribeType<Types>()), ...);
}

}  // namespace Quorvel
