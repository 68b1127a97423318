/*
 * Two steps that complete without awaiting anything or using their run.
 */
#include "QA/Tour/CommerceSteps.h"

namespace Quorvel::QA {

Step VerifyCommerce(RuntimeSmoke&) {
    co_return;
}

Step VerifyCustomizationRewards(RuntimeSmoke&) {
    co_return;
}

}  // namespace Quorvel::QA
