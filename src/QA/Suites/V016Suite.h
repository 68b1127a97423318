#pragma once

#include "QA/Harness/RuntimeSmoke.h"

namespace Quorvel::QA {

Step VerifyV016NavigationAndSelection(RuntimeSmoke& run);

}  // namespace Quorvel::QA
