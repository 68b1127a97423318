#pragma once

#include "QA/Harness/RuntimeSmoke.h"

namespace Quorvel::QA {

Step VerifyV017ProgressionAndMenus(RuntimeSmoke& run);

}  // namespace Quorvel::QA
