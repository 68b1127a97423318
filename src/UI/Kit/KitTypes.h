#pragma once

namespace Quorvel::UI {

/// Makes the binding table, the shared controls and the overlays known to scene files and clones.
void RegisterKitTypes();

}  // namespace Quorvel::UI
