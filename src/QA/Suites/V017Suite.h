#pragma once

#include "QA/Harness/RuntimeSmoke.h"

namespace Quorvel::QA {

/// The bottom dock and the resource bar, then long-term progress, local shops and regions, all on shops of its own.
Step VerifyV017ProgressionAndMenus(RuntimeSmoke& run);

}  // namespace Quorvel::QA
