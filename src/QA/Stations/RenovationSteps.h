#pragma once

#include "QA/Harness/RuntimeSmoke.h"

namespace Quorvel::QA {

/// Puts the grown shop's figures in the report, then renovates it and checks what is kept and what starts over.
Step VerifyRenovation(RuntimeSmoke& run);

}  // namespace Quorvel::QA
