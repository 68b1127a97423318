/*
 * Two steps that complete without awaiting anything or using their run.
 */
#include "QA/Tour/ManagerSteps.h"

namespace Quorvel::QA {

Step VerifyFreeManagers(RuntimeSmoke&) {
    co_return;
}

Step VerifyPremiumManagers(RuntimeSmoke&) {
    co_return;
}

}  // namespace Quorvel::QA
