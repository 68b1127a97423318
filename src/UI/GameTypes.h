#pragma once

namespace Quorvel::UI {

/// Makes everything that the game's scenes hold known to scene files and clones: widgets, session and screens.
void RegisterGameTypes();

}  // namespace Quorvel::UI
