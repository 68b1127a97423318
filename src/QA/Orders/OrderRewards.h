#pragma once

#include "QA/Harness/RuntimeSmoke.h"

namespace Quorvel::QA {

/// Every reward on the open page of orders is drawn whole. In the classic layout the orders must be fresh.
void V017CheckOrderRewardGlyphs(RuntimeSmoke& run);
void GlassCheckOrderRewards(RuntimeSmoke& run);

}  // namespace Quorvel::QA
