#pragma once

#include "QA/Harness/RuntimeSmoke.h"

namespace Quorvel::QA {

/// Walks the opening tour from its welcome card, replays it, and ends at the counter of a freshly opened shop.
Step VerifyTutorial(RuntimeSmoke& run);

}  // namespace Quorvel::QA
