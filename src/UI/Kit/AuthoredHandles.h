#pragma once

#include <array>
#include <boost/describe/bases.hpp>
#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>
#include <cstddef>
#include <string>
#include <utility>

#include "Base/Errors.h"
#include "Engine/Scene/Handle.h"
#include "Engine/Scene/TypeName.h"

namespace Quorvel::UI {

namespace AuthoredHandles {

template <class T>
void Require(const Handle<T>& handle, const std::string& name) {
    if (handle) return;
    throw InvalidOperationException("Missing authored control reference: " + name +
                                    ". Repair the screen template; runtime will not replace your layout.");
}

template <class T, std::size_t Size>
void Require(const std::array<Handle<T>, Size>& handles, const std::string& name) {
    for (std::size_t index = 0; index < Size; ++index)
        Require(handles[index], name + "[" + std::to_string(index) + "]");
}

template <class Holder, template <class...> class List, class... Field>
constexpr std::size_t FieldBytes(List<Field...>) {
    return (sizeof(std::declval<const Holder&>().*Field::pointer) + ... + 0);
}

}  // namespace AuthoredHandles

/// Throws for the first empty reference of a holder of controls that its layouts make by hand rather than through
/// the binding table, and names it, as binding names an element that the table lacks. Every field of the holder is a
/// handle or an array of handles, and each must be in its QUORVEL_AUTHORED list, or its scene would not keep it: a
/// field left out of the list does not compile.
template <class Holder>
void RequireAuthoredHandles(const Holder& holder) {
    namespace describe = boost::describe;
    using Fields = describe::describe_members<Holder, describe::mod_public>;
    using Base = typename boost::mp11::mp_front<describe::describe_bases<Holder, describe::mod_public>>::type;
    static_assert(sizeof(Holder) == sizeof(Base) + AuthoredHandles::FieldBytes<Holder>(Fields{}),
                  "A field of this holder is missing from its QUORVEL_AUTHORED list.");
    boost::mp11::mp_for_each<Fields>(
        [&](auto field) { AuthoredHandles::Require(holder.*field.pointer, TypeName<Holder>() + "." + field.name); });
}

}  // namespace Quorvel::UI
