#pragma once

#include "QA/Harness/RuntimeSmoke.h"

namespace Quorvel::QA {

/// From the title menu, a closed shop may look at every destination and travel to none.
Step VerifyFreshWorldMap(RuntimeSmoke& run);
/// The map hides the tour's present lesson, and gives it back.
Step VerifyMapOverTour(RuntimeSmoke& run);
/// Earns and visits each location in turn, then returns home. Sets `preRegionState`.
Step VerifyLocations(RuntimeSmoke& run);

}  // namespace Quorvel::QA
