/*
 * Declares four awaitable steps that take the run by reference, so it must outlive them.
 */
#pragma once

#include "QA/Harness/RuntimeSmoke.h"

namespace Quorvel::QA {

Step VerifyFreshRooms(RuntimeSmoke& run);
Step VerifyHiddenRoomProduction(RuntimeSmoke& run);
Step VerifyIndependentCrafting(RuntimeSmoke& run);
Step CaptureExpandedRooms(RuntimeSmoke& run);

}  // namespace Quorvel::QA
