#pragma once

#include "QA/Harness/RuntimeSmoke.h"

namespace Quorvel::QA {

/// Specializations, the rare recipe and research change future work and never the goods already made.
Step VerifyWorkshops(RuntimeSmoke& run);

}  // namespace Quorvel::QA
