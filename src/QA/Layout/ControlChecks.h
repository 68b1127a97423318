#pragma once

#include <string_view>

#include "QA/Harness/RuntimeSmoke.h"

// Checks of controls that several steps share.

namespace Quorvel::QA {

/// The arrows show, work and hint exactly as the active room's place in this market calls for.
void V016CheckRoomArrows(RuntimeSmoke& run);
/// In the glass layout, both arrows are gone during `context`.
void GlassCheckNavigationHidden(RuntimeSmoke& run, std::string_view context);

/// Whether the control behind a popup is still shown, or was hidden when the popup opened.
enum class Covered { Active, Hidden };

/// A click aimed at a control behind the open popup closes the popup and does nothing else.
void CheckPopupBlocking(RuntimeSmoke& run, std::string_view button, std::string_view description,
                        Covered covered = Covered::Active);

}  // namespace Quorvel::QA
