/*
 * Two steps that complete without awaiting anything or using their run.
 */
#include "QA/Tour/DecorationSteps.h"

namespace Quorvel::QA {

Step VerifyLockedCustomization(RuntimeSmoke&) {
    co_return;
}

Step VerifyRoomCustomization(RuntimeSmoke&) {
    co_return;
}

}  // namespace Quorvel::QA
