#pragma once

#include "QA/Harness/RuntimeSmoke.h"

namespace Quorvel::QA {

/// Settings as reached from the shop: sound, saving, a cancelled reset and the back key.
Step VerifyShopSettings(RuntimeSmoke& run);

}  // namespace Quorvel::QA
