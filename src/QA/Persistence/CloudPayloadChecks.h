/*
 * Declares one check that takes the run and returns nothing.
 */
#pragma once

#include "QA/Harness/RuntimeSmoke.h"

namespace Quorvel::QA {

void CheckCloudPayloadBoundary(RuntimeSmoke& run);

}  // namespace Quorvel::QA
