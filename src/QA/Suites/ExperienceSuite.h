#pragma once

#include "QA/Harness/RuntimeSmoke.h"

namespace Quorvel::QA {

Step VerifyExperiencePolish(RuntimeSmoke& run);

}  // namespace Quorvel::QA
