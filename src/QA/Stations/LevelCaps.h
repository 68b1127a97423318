#pragma once

#include "QA/Harness/RuntimeSmoke.h"

namespace Quorvel::QA {

/// The last level of each kind of station, and the counter's five perks, on a fixture shop.
Step V017VerifyLevelCaps(RuntimeSmoke& run);

}  // namespace Quorvel::QA
