#include "Core/Growth.h"

// Made here alone, since the compiler takes about a second for them.
namespace Quorvel::Core {

// Upgrade costs climb by 13.5 % a level, and from `LateLevel` on by 3.5 %.
constexpr decltype(UpgradeGrowthPowers) UpgradeGrowthPowers(1.135);
constexpr decltype(LateUpgradeGrowthPowers) LateUpgradeGrowthPowers(1.035);
constexpr decltype(EarlyResearchPowers) EarlyResearchPowers(Catalogue::EarlyResearchMultiplier);
constexpr decltype(AdvancedResearchPowers) AdvancedResearchPowers(Catalogue::AdvancedResearchMultiplier);

}  // namespace Quorvel::Core
