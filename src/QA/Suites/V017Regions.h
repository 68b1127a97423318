#pragma once

#include "QA/Harness/RuntimeSmoke.h"

namespace Quorvel::QA {

// Both leave a shop of their own in the session, so the caller must hold a `FixtureShop`.

/// Every market makes and sells its sixteen products, and pays its achievement once.
Step V017VerifyRegionalContent(RuntimeSmoke& run);
/// A shop that has choked on its own production gets going again by ordinary play.
Step V017VerifyFullBufferRecovery(RuntimeSmoke& run);

}  // namespace Quorvel::QA
