/*
 * Declares six awaitable steps that take the run by reference, so it must outlive each of them.
 */
#pragma once

#include "QA/Harness/RuntimeSmoke.h"

namespace Quorvel::QA {

Step VerifyFirstSale(RuntimeSmoke& run);
Step VerifyBulkUpgrades(RuntimeSmoke& run);
Step VerifyUnlockGates(RuntimeSmoke& run);
Step VerifyResearch(RuntimeSmoke& run);
Step VerifyRenovation(RuntimeSmoke& run);
Step VerifyShopSettings(RuntimeSmoke& run);

}  // namespace Quorvel::QA
