#pragma once

#include "Base/Time.h"
#include "Core/Economy.h"
#include "Support/Shops.h"

namespace Quorvel::Testing {

/// 2001-09-09 01:46:40 UTC.
inline constexpr UtcTicks SomeMoment = UnixEpochTicks + 1'000'000'000 * TicksPerSecond;

/// A shop just after its tour, with a purse that tells it from others.
inline Core::SaveState ShopWith(int gems, double gold = Core::SaveState::StartingGold) {
    Core::SaveState state = OpenShop();
    state.gems = gems;
    state.gold = gold;
    return state;
}

inline void CompleteOrder(Core::Economy& game, int slot) {
    auto& order = game.State().orders[slot];
    order.delivered = order.quantity;
}

}  // namespace Quorvel::Testing
