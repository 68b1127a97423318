#pragma once

#include "QA/Harness/RuntimeSmoke.h"

// These play one fixture shop in the order given, each from what the one before left.

namespace Quorvel::QA {

/// Five orders on two pages, and Collect All with its roll-back.
Step V017VerifyOrders(RuntimeSmoke& run);
/// The last level of each kind of station, and the counter's five perks.
Step V017VerifyLevelCaps(RuntimeSmoke& run);
/// A manager recharges, and is announced exactly once when ready.
Step V017VerifyManagerReadiness(RuntimeSmoke& run);

}  // namespace Quorvel::QA
