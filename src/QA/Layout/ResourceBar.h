#pragma once

#include "QA/Harness/RuntimeSmoke.h"

namespace Quorvel::QA {

/// The resource bar shows every balance of essence whole, beside a safe gem wallet.
Step VerifyResourceBar(RuntimeSmoke& run);

}  // namespace Quorvel::QA
