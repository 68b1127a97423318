/*
 * Keeps one process-wide table of authored types, found by runtime type or by name. Registration
 * fills both maps, and the name map only points at descriptions that the type map owns. A failed
 * lookup throws, so callers get a plain reference.
 */
#include "Engine/Scene/TypeRegistry.h"

#include <fmt/format.h>

#include <map>
#include <typeindex>

#include "Base/Errors.h"

namespace Quorvel {
namespace {

struct Registry {
    std::map<std::type_index, AuthoredType> byType;
    // The transparent comparison lets a string_view be looked up without building a string.
    std::map<std::string, const AuthoredType*, std::less<>> byName;
};

Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

[[noreturn]] void ThrowUnregistered(std::string_view name) {
    throw InvalidOperationException(fmt::format("The type {} is not registered.", name));
}

}  // namespace

void RegisterType(const std::type_info& type, AuthoredType description) {
    Registry& registry = TheRegistry();
    // A repeated type must leave before the name check, which would take its own earlier entry for
    // a clash.
    if (registry.byType.contains(type)) return;
    if (registry.byName.contains(description.name))
        throw InvalidOperationException(fmt::format("Two types are registered as {}.", description.name));
    // Map nodes stay put as others are added, so the pointer kept in byName remains valid.
    const AuthoredType& stored = registry.byType.emplace(type, std::move(description)).first->second;
    registry.byName.emplace(stored.name, &stored);
}

const AuthoredType& RegisteredType(std::string_view name) {
    const auto entry = TheRegistry().byName.find(name);
    if (entry == TheRegistry().byName.end()) ThrowUnregistered(name);
    return *entry->second;
}

const AuthoredType& RegisteredType(const std::type_info& type) {
    const auto entry = TheRegistry().byType.find(type);
    if (entry == TheRegistry().byType.end()) ThrowUnregistered(TypeName(type));
    return entry->second;
}

}  // namespace Quorvel
