#pragma once

#include "QA/Harness/RuntimeSmoke.h"

namespace Quorvel::QA {

/// The two free managers are hired and cast without gems, and gold buys no other.
Step VerifyFreeManagers(RuntimeSmoke& run);
/// The other eight are hired for gems; then all ten cast, and each spell runs out on its own schedule.
Step VerifyPremiumManagers(RuntimeSmoke& run);

}  // namespace Quorvel::QA
