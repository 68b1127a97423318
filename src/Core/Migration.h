#pragma once

#include "Core/SaveState.h"

namespace Quorvel::Core {

/// Brings the layout of schemas 2 to 6 up to the present one. The values are repaired afterwards, so it trusts none.
void Migrate(SaveState& state);

}  // namespace Quorvel::Core
