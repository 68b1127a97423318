/*
 * Declares three awaitable steps; the run passed in must outlive them.
 */
#pragma once

#include "QA/Harness/RuntimeSmoke.h"

namespace Quorvel::QA {

Step VerifyFreshWorldMap(RuntimeSmoke& run);
Step VerifyMapOverTour(RuntimeSmoke& run);
Step VerifyLocations(RuntimeSmoke& run);

}  // namespace Quorvel::QA
