#pragma once

#include "QA/Harness/RuntimeSmoke.h"

namespace Quorvel::QA {

/// The run is set up soundly, and finds one isolated session with a fresh shop.
Step VerifyLaunch(RuntimeSmoke& run);
Step VerifyCloudClient(RuntimeSmoke& run);
Step VerifyConfirmedReset(RuntimeSmoke& run);
/// Each scene makes a session of its own when opened without one. The tour's session does not survive this.
Step VerifyDirectSceneEntry(RuntimeSmoke& run);

}  // namespace Quorvel::QA
