#pragma once

#include "QA/Harness/RuntimeSmoke.h"

namespace Quorvel::QA {

/// A manager recharges, and is announced exactly once when ready, on a fixture shop.
Step V017VerifyManagerReadiness(RuntimeSmoke& run);

}  // namespace Quorvel::QA
