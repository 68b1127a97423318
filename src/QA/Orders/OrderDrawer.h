#pragma once

#include "QA/Harness/RuntimeSmoke.h"

namespace Quorvel::QA {

/// Five orders on two pages, and Collect All with its roll-back, on a fixture shop.
Step V017VerifyOrders(RuntimeSmoke& run);

}  // namespace Quorvel::QA
