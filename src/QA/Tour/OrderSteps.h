/*
 * Declares two awaitable steps; the run passed in must outlive them.
 */
#pragma once

#include "QA/Harness/RuntimeSmoke.h"

namespace Quorvel::QA {

Step ClaimReadyGoals(RuntimeSmoke& run);
Step VerifyCustomerOrders(RuntimeSmoke& run);

}  // namespace Quorvel::QA
