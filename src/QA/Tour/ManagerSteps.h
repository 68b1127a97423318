/*
 * Declares two awaitable steps; the run passed in must outlive them.
 */
#pragma once

#include "QA/Harness/RuntimeSmoke.h"

namespace Quorvel::QA {

Step VerifyFreeManagers(RuntimeSmoke& run);
Step VerifyPremiumManagers(RuntimeSmoke& run);

}  // namespace Quorvel::QA
