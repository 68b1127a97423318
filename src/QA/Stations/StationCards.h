#pragma once

#include "QA/Harness/RuntimeSmoke.h"

namespace Quorvel::QA {

/// The classic layout's station cards on a fresh open shop: walking the rooms, reading producers, what dismisses a
/// card, and the workshop's context action.
Step VerifyStationCards(RuntimeSmoke& run);

}  // namespace Quorvel::QA
