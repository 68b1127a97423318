#pragma once

namespace Quorvel {

/// Makes the rectangle and every widget known to scene files and clones.
void RegisterUiTypes();

}  // namespace Quorvel
