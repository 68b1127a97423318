#pragma once

#include "QA/Harness/RuntimeSmoke.h"

namespace Quorvel::QA {

/// The arithmetic behind phone-sized touch areas and popups. It needs no phone and takes no frame.
void VerifyMobileLayoutMetrics(RuntimeSmoke& run);

}  // namespace Quorvel::QA
