#pragma once

namespace Quorvel {

/// Makes the session's components known to scene files.
void RegisterApplicationTypes();

}  // namespace Quorvel
