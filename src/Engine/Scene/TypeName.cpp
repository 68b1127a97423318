/*
 * Keeps what follows the last colon of the demangled name; with no colon, npos + 1 wraps to 0 and
 * the whole name stays.
 */
#include "Engine/Scene/TypeName.h"

#include <boost/core/demangle.hpp>

namespace Quorvel {

std::string TypeName(const std::type_info& type) {
    const std::string qualified = boost::core::demangle(type.name());
    return qualified.substr(qualified.rfind(':') + 1);
}

}  // namespace Quorvel
