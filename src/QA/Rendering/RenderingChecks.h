#pragma once

#include "QA/Harness/RuntimeSmoke.h"

namespace Quorvel::QA {

/// The atlas and the pixel fonts are shipped, and the title uses the bold one.
void CheckAssets(RuntimeSmoke& run);
/// The title's text really comes out as glyphs.
void CheckVisibleBrand(RuntimeSmoke& run);

// The rest draw with renderers of their own, and touch neither the session nor the screen.

/// Workers pace their routes without a jump.
void CheckWorkerPatrol(RuntimeSmoke& run);
/// Every crafting room gains equipment at each tier.
void CheckCraftingVisualTiers(RuntimeSmoke& run);
/// Specializations, rare recipes and themes all show.
void CheckWorkshopStyles(RuntimeSmoke& run);
/// Each manager shows in their own room only, once hired, and casts a visible spell.
void CheckManagerRendering(RuntimeSmoke& run);

}  // namespace Quorvel::QA
