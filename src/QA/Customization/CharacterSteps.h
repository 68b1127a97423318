#pragma once

#include "QA/Harness/RuntimeSmoke.h"

namespace Quorvel::QA {

/// Designs and saves a shop manager, starting and ending on the title menu of the closed shop or on the shop floor.
Step VerifyMasterCustomization(RuntimeSmoke& run, Runtime::ShopSceneKind origin);

}  // namespace Quorvel::QA
