/*
 * Looks for a launch argument by exact match of the whole string, case included.
 */
#include "Engine/Scene/Host.h"

#include <algorithm>

namespace Quorvel {

bool LaunchInfo::HasArgument(std::string_view argument) const {
    return std::ranges::find(arguments, argument) != arguments.end();
}

}  // namespace Quorvel
