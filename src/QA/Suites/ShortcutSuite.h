#pragma once

#include "QA/Harness/RuntimeSmoke.h"

namespace Quorvel::QA {

Step VerifyVuruvovMenuShortcuts(RuntimeSmoke& run);
Step VerifyVuruvovGameplayShortcuts(RuntimeSmoke& run);

}  // namespace Quorvel::QA
