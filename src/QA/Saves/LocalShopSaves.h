#pragma once

#include "QA/Harness/FixtureShop.h"

namespace Quorvel::QA {

/// An old save settles in the first market, and five shops survive a cloud copy.
Step V017VerifyLocalShopSaves(RuntimeSmoke& run, const FixtureShop& fixture);

}  // namespace Quorvel::QA
