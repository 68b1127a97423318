/*
 * Declares an awaitable step; the run passed in must outlive it.
 */
#pragma once

#include "QA/Harness/RuntimeSmoke.h"

namespace Quorvel::QA {

Step VerifyTutorial(RuntimeSmoke& run);

}  // namespace Quorvel::QA
