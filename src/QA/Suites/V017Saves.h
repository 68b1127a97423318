#pragma once

#include "QA/Harness/RuntimeSmoke.h"

namespace Quorvel::QA {

/// An old save settles in the first market, and five shops survive a cloud copy. Leaves a shop of its own in the
/// session, so the caller must hold a `FixtureShop`.
Step V017VerifyLocalShopSaves(RuntimeSmoke& run);

}  // namespace Quorvel::QA
