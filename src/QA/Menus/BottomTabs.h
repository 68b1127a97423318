#pragma once

#include "QA/Harness/RuntimeSmoke.h"

namespace Quorvel::QA {

/// The room picker reaches that room and closes; a room this market lacks is not offered.
Step PickRoom(RuntimeSmoke& run, int room);
/// Locations, Options and Managers each open their own page in place of the last.
Step VisitOtherTabs(RuntimeSmoke& run);

}  // namespace Quorvel::QA
