/*
 * Declares an awaitable step; the run passed in must outlive it.
 */
#pragma once

#include "QA/Harness/RuntimeSmoke.h"

namespace Quorvel::QA {

Step VerifyWorkshops(RuntimeSmoke& run);

}  // namespace Quorvel::QA
