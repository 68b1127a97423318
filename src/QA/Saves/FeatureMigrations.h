#pragma once

#include "QA/Harness/RuntimeSmoke.h"

namespace Quorvel::QA {

// Saves from before a feature, each made by taking that feature out of an established shop.

/// From before the opening tour: only a shop that was played counts as open.
void CheckOpeningMigration(RuntimeSmoke& run);
/// From when there were eight products.
void CheckCatalogueMigration(RuntimeSmoke& run);
/// From before room styles, and from before hairstyles.
void CheckCustomizationMigration(RuntimeSmoke& run);
/// From before the world map.
void CheckLocationMigration(RuntimeSmoke& run);

}  // namespace Quorvel::QA
