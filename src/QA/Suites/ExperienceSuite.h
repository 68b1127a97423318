#pragma once

#include "QA/Harness/RuntimeSmoke.h"

namespace Quorvel::QA {

/// The next-goal button, the receipt for time away, reward effects, product icons and enlarged touch areas.
Step VerifyExperiencePolish(RuntimeSmoke& run);

}  // namespace Quorvel::QA
