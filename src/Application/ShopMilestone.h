#pragma once

#include <string>

#include "Application/ShopStations.h"

namespace Quorvel::Runtime {

enum class ShopMilestoneKind { Unlock, Achievement, OrderReady, OrderClaimed, ManagerReady };

/// Something worth telling the player about, for the notice card and the reward feedback.
struct ShopMilestone {
    ShopMilestoneKind Kind = ShopMilestoneKind::Unlock;
    std::string Title{};
    std::string Detail{};
    int Station = ShopStations::Counter;  ///< The station it points at.
};

}  // namespace Quorvel::Runtime
