#include "Core/Growth.h"

// Made here alone, since the compiler takes about a second for them.
namespace Quorvel::Core {
namespace {

// Upgrade costs climb by 13.5 % a level, and from `LateLevel` on by 3.5 %.
constexpr double UpgradeGrowth = 1.135;
constexpr double LateUpgradeGrowth = 1.035;

}  // namespace

constexpr decltype(UpgradeGrowthPowers) UpgradeGrowthPowers{UpgradeGrowth};
constexpr decltype(LateUpgradeGrowthPowers) LateUpgradeGrowthPowers{LateUpgradeGrowth};
constexpr decltype(EarlyResearchPowers) EarlyResearchPowers{Catalogue::EarlyResearchMultiplier};
constexpr decltype(AdvancedResearchPowers) AdvancedResearchPowers{Catalogue::AdvancedResearchMultiplier};

}  // namespace Quorvel::Core
