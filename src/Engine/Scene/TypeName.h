#pragma once

#include <string>
#include <typeinfo>

namespace Quorvel {

/// The name of a class without its namespaces, such as "Button".
std::string TypeName(const std::type_info& type);

template <class T>
std::string TypeName() {
    return TypeName(typeid(T));
}

}  // namespace Quorvel
