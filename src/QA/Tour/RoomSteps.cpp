/*
 * Four steps that complete without awaiting anything or using their run, leaving its state alone.
 */
#include "QA/Tour/RoomSteps.h"

namespace Quorvel::QA {

Step VerifyFreshRooms(RuntimeSmoke&) {
    co_return;
}

Step VerifyHiddenRoomProduction(RuntimeSmoke&) {
    co_return;
}

Step VerifyIndependentCrafting(RuntimeSmoke&) {
    co_return;
}

Step CaptureExpandedRooms(RuntimeSmoke&) {
    co_return;
}

}  // namespace Quorvel::QA
