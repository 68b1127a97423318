#pragma once

#include "QA/Harness/RuntimeSmoke.h"

namespace Quorvel::QA {

/// A new shop's other rooms are locked previews, its orders are unpaid, and looking at them changes nothing.
Step VerifyFreshRooms(RuntimeSmoke& run);
/// Rooms that are not shown work exactly as they do in a shop without a screen.
Step VerifyHiddenRoomProduction(RuntimeSmoke& run);
/// Each crafting room has its own price, level, haste and reservations.
Step VerifyIndependentCrafting(RuntimeSmoke& run);
/// One picture of each room of this market.
Step CaptureExpandedRooms(RuntimeSmoke& run);

}  // namespace Quorvel::QA
