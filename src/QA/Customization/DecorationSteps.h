#pragma once

#include "QA/Harness/RuntimeSmoke.h"

namespace Quorvel::QA {

/// A fresh shop may preview the looks it has not earned, but not apply them.
Step VerifyLockedCustomization(RuntimeSmoke& run);
/// Styles every room and the shop manager for the rest of the run. The looks must have been earned.
Step VerifyRoomCustomization(RuntimeSmoke& run);

}  // namespace Quorvel::QA
