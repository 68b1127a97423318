/*
 * Chooses a badge button's words by testing for claimed, then for not yet claimable, which leaves
 * only the reward.
 */
#include "UI/Shared/RegionBadge.h"

#include <fmt/format.h>

namespace Quorvel::UI {

std::string BadgeButtonText(const Core::Economy& game, int location, std::string_view earned,
                            std::string_view pending) {
    // Tested first, so a claimed badge never falls back to the pending words.
    if (game.LocationAchievementClaimed(location)) return std::string(earned);
    if (!game.CanClaimLocationAchievement(location)) return std::string(pending);
    return fmt::format("Claim {} gems", Core::Economy::LocationAchievementReward(location));
}

}  // namespace Quorvel::UI
