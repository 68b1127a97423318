/*
 * Declares two awaitable steps; the run passed in must outlive them.
 */
#pragma once

#include "QA/Harness/RuntimeSmoke.h"

namespace Quorvel::QA {

Step VerifyCommerce(RuntimeSmoke& run);
Step VerifyCustomizationRewards(RuntimeSmoke& run);

}  // namespace Quorvel::QA
