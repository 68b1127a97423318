#include "QA/Rendering/RenderingChecks.h"

namespace Quorvel::QA {

void CheckAssets(RuntimeSmoke&) {}

void CheckWorkerPatrol(RuntimeSmoke&) {}

void CheckCraftingVisualTiers(RuntimeSmoke&) {}

void CheckWorkshopStyles(RuntimeSmoke&) {}

void CheckManagerRendering(RuntimeSmoke&) {}

void CheckCustomizationRendering(RuntimeSmoke&) {}

void CheckVisibleBrand(RuntimeSmoke&) {}

}  // namespace Quorvel::QA
