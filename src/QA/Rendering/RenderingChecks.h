#pragma once

#include "QA/Harness/RuntimeSmoke.h"

namespace Quorvel::QA {

void CheckAssets(RuntimeSmoke& run);
void CheckWorkerPatrol(RuntimeSmoke& run);
void CheckCraftingVisualTiers(RuntimeSmoke& run);
void CheckWorkshopStyles(RuntimeSmoke& run);
void CheckManagerRendering(RuntimeSmoke& run);
void CheckCustomizationRendering(RuntimeSmoke& run);
void CheckVisibleBrand(RuntimeSmoke& run);

}  // namespace Quorvel::QA
