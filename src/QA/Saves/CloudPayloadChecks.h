#pragma once

#include "QA/Harness/RuntimeSmoke.h"

namespace Quorvel::QA {

/// A cloud copy holds the whole shop, and only a valid one can replace it. Needs the closed shop on the title screen.
void CheckCloudPayloadBoundary(RuntimeSmoke& run);

}  // namespace Quorvel::QA
