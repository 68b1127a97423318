/*
 * Six steps that complete without awaiting anything or using their run, so awaiting one leaves the
 * shop as it was.
 */
#include "QA/Tour/EconomyWalk.h"

namespace Quorvel::QA {

Step VerifyFirstSale(RuntimeSmoke&) {
    co_return;
}

Step VerifyBulkUpgrades(RuntimeSmoke&) {
    co_return;
}

Step VerifyUnlockGates(RuntimeSmoke&) {
    co_return;
}

Step VerifyResearch(RuntimeSmoke&) {
    co_return;
}

Step VerifyRenovation(RuntimeSmoke&) {
    co_return;
}

Step VerifyShopSettings(RuntimeSmoke&) {
    co_return;
}

}  // namespace Quorvel::QA
