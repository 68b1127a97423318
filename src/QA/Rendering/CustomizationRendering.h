#pragma once

#include "QA/Harness/RuntimeSmoke.h"

namespace Quorvel::QA {

/// Decor, room themes, the shop manager, familiars and locations each show where they should, and nowhere else.
void CheckCustomizationRendering(RuntimeSmoke& run);

}  // namespace Quorvel::QA
