#pragma once

#include "QA/Harness/RuntimeSmoke.h"

namespace Quorvel::QA {

/// The boutique moves exactly the gems and timers it states, and sells each cosmetic bundle once.
Step VerifyCommerce(RuntimeSmoke& run);

}  // namespace Quorvel::QA
