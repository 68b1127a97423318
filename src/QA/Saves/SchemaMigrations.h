#pragma once

#include "QA/Harness/RuntimeSmoke.h"

namespace Quorvel::QA {

/// Saves of schemas 2 to 6, and the order in which damaged saves are passed over.
void CheckLegacyMigration(RuntimeSmoke& run);

}  // namespace Quorvel::QA
