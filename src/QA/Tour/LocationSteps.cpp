/*
 * Three steps that complete without awaiting anything or using their run.
 */
#include "QA/Tour/LocationSteps.h"

namespace Quorvel::QA {

Step VerifyFreshWorldMap(RuntimeSmoke&) {
    co_return;
}

Step VerifyMapOverTour(RuntimeSmoke&) {
    co_return;
}

Step VerifyLocations(RuntimeSmoke&) {
    co_return;
}

}  // namespace Quorvel::QA
