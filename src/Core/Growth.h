#pragma once

#include "Core/Catalogue.h"
#include "Core/ExactPowers.h"

// Every power that the rules take, of the factors by which upgrade costs and research values grow level by level. The
// C library's `pow` may differ in the last bit from one processor to the next, and with it a cost by a gold.
namespace Quorvel::Core {

/// Upgrade costs climb steeply up to this level and gently from it on.
inline constexpr int LateLevel = 100;

/// Of the steep growth, to the powers that levels 1 to `LateLevel` take.
extern const ExactPowers<LateLevel> UpgradeGrowthPowers;
/// Of the gentle growth, to the powers that levels from `LateLevel` to the counter's cap take.
extern const ExactPowers<Catalogue::MaxCounterLevel - LateLevel + 1> LateUpgradeGrowthPowers;
/// Of the research gain below its soft cap, to the research cap, for the value of goods that old saves kept unpriced.
extern const ExactPowers<Catalogue::MaxResearchLevel + 1> EarlyResearchPowers;
/// Of the research gain from its soft cap to the research cap.
extern const ExactPowers<Catalogue::MaxResearchLevel - Catalogue::ResearchSoftCapLevel + 1> AdvancedResearchPowers;

}  // namespace Quorvel::Core
