#pragma once

#include "QA/Harness/RuntimeSmoke.h"

namespace Quorvel::QA {

/// The dock shows its icons, and the Settings drawer is translucent glass.
Step V017VerifyModernInterface(RuntimeSmoke& run);

}  // namespace Quorvel::QA
