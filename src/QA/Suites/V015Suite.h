#pragma once

#include "QA/Harness/RuntimeSmoke.h"

namespace Quorvel::QA {

/// The music and sound switches, the launch splash, the notice card and the branching catalogue.
Step VerifyV015Polish(RuntimeSmoke& run);

}  // namespace Quorvel::QA
