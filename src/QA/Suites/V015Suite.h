#pragma once

#include "QA/Harness/RuntimeSmoke.h"

namespace Quorvel::QA {

Step VerifyV015Polish(RuntimeSmoke& run);

}  // namespace Quorvel::QA
