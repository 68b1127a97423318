#pragma once

#include "QA/Harness/RuntimeSmoke.h"

namespace Quorvel::QA {

/// Every older shape of save is read correctly and left untouched, and the live shop survives JSON.
/// Of the live shop it changes only the time of the last save.
void CheckPersistence(RuntimeSmoke& run);

}  // namespace Quorvel::QA
