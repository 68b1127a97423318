/*
 * Declares three awaitable steps; the run passed in must outlive them.
 */
#pragma once

#include "QA/Harness/RuntimeSmoke.h"

namespace Quorvel::QA {

Step VerifyRepeatedSceneNavigation(RuntimeSmoke& run);
Step VerifyMainMenu(RuntimeSmoke& run);
Step VerifyMainMenuResume(RuntimeSmoke& run);

}  // namespace Quorvel::QA
