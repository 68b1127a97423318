/*
 * Declares one check, called with the run and without a result.
 */
#pragma once

#include "QA/Harness/RuntimeSmoke.h"

namespace Quorvel::QA {

void CheckPersistence(RuntimeSmoke& run);

}  // namespace Quorvel::QA
