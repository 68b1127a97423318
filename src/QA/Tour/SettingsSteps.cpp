/*
 * Two steps that complete without awaiting anything or using their run.
 */
#include "QA/Tour/SettingsSteps.h"

namespace Quorvel::QA {

Step VerifyPolicyLinks(RuntimeSmoke&) {
    co_return;
}

Step VerifyUnconfiguredCloud(RuntimeSmoke&) {
    co_return;
}

}  // namespace Quorvel::QA
