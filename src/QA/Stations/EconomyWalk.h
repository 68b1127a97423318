#pragma once

#include "QA/Harness/RuntimeSmoke.h"

namespace Quorvel::QA {

/// The timing and price of a new shop's first sale, and what a click and a haste tap each do.
Step VerifyFirstSale(RuntimeSmoke& run);
/// 1x, 10x and MAX charge exactly their quotes, and the bottleneck moves with them.
Step VerifyBulkUpgrades(RuntimeSmoke& run);
/// Unlocks every product of this market, each behind its predecessor's sales.
Step VerifyUnlockGates(RuntimeSmoke& run);
/// Three levels of research on the first product, each at its exact cost and gain.
Step VerifyResearch(RuntimeSmoke& run);

}  // namespace Quorvel::QA
