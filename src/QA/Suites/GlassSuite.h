#pragma once

#include "QA/Harness/RuntimeSmoke.h"

namespace Quorvel::QA {

Step VerifyVuruvovGlassDirectStationFlow(RuntimeSmoke& run);
Step VerifyVuruvovGlassLayout(RuntimeSmoke& run);

}  // namespace Quorvel::QA
