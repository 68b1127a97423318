#pragma once

#include <string>
#include <string_view>

#include "Core/Economy.h"

namespace Quorvel::UI {

/// The words on a location's badge button: `earned` once it is claimed, `pending` until it can be, and the gems it
/// pays while it waits to be claimed.
std::string BadgeButtonText(const Core::Economy& game, int location, std::string_view earned, std::string_view pending);

}  // namespace Quorvel::UI
