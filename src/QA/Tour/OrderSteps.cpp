/*
 * Two steps that complete without awaiting anything or using their run.
 */
#include "QA/Tour/OrderSteps.h"

namespace Quorvel::QA {

Step ClaimReadyGoals(RuntimeSmoke&) {
    co_return;
}

Step VerifyCustomerOrders(RuntimeSmoke&) {
    co_return;
}

}  // namespace Quorvel::QA
