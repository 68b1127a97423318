#pragma once

#include "Core/Catalogue.h"
#include "Core/ExactPowers.h"

// Every power that the rules take, of the factors by which upgrade costs and research values grow level by level. The
// C library's `pow` may differ in the last bit from one processor to the next, and with it a cost by a gold.
namespace Quorvel::Core {

/// Upgrade costs climb steeply up to this level and gently from it on.
inline constexpr int LateLevel = 100;

/// The steep growth of upgrade costs, to a power for each level from 1 to `LateLevel`.
extern const ExactPowers<LateLevel> UpgradeGrowthPowers;
/// The gentle growth of upgrade costs, to a power for each level from `LateLevel` to the counter's cap.
extern const ExactPowers<Catalogue::MaxCounterLevel - LateLevel + 1> LateUpgradeGrowthPowers;
/// The research gain below its soft cap, to a power for each research level: values of today take it to the soft cap,
/// and goods that old saves kept unpriced to the research cap.
extern const ExactPowers<Catalogue::MaxResearchLevel + 1> EarlyResearchPowers;
/// The research gain from its soft cap, to a power for each research level from there to the research cap.
extern const ExactPowers<Catalogue::MaxResearchLevel - Catalogue::ResearchSoftCapLevel + 1> AdvancedResearchPowers;

}  // namespace Quorvel::Core
