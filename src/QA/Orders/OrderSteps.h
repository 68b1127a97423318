#pragma once

#include "QA/Harness/RuntimeSmoke.h"

namespace Quorvel::QA {

/// Claims every guild goal that is ready; each pays exactly once.
Step ClaimReadyGoals(RuntimeSmoke& run);
/// Orders are credited unit by unit, pay what their cards show, and are replaced.
Step VerifyCustomerOrders(RuntimeSmoke& run);
/// Claims orders until the last decoration that orders earn is owned.
Step VerifyCustomizationRewards(RuntimeSmoke& run);

}  // namespace Quorvel::QA
