#pragma once

#include "QA/Harness/FixtureShop.h"

namespace Quorvel::QA {

/// Every market makes and sells its sixteen products, and pays its achievement once.
Step V017VerifyRegionalContent(RuntimeSmoke& run, const FixtureShop& fixture);
/// A shop that has choked on its own production gets going again by ordinary play.
Step V017VerifyFullBufferRecovery(RuntimeSmoke& run, const FixtureShop& fixture);

}  // namespace Quorvel::QA
