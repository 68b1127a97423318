/*
 * Converts between view rooms and their places on the arrows' walk, and tells whether the shop has
 * a given room.
 */
#include "UI/Shared/ShopRooms.h"

#include <algorithm>

#include "Core/Economy.h"

namespace Quorvel::UI {

int RoomNavigationIndex(int room) {
    // Room 0 gives 1, the shopfront gives 0.
    const auto found = std::ranges::find(RoomNavigationOrder, room);
    return found == RoomNavigationOrder.end() ? -1 : static_cast<int>(found - RoomNavigationOrder.begin());
}

int GetRoomAtNavigationIndex(int index) {
    return index >= 0 && index < ViewRoomCount ? RoomNavigationOrder[index] : -1;
}

bool IsVisualRoomAvailable(const Core::Economy& game, int room) {
    // The shopfront is answered first, so it is not converted to a crafting room.
    return room == ShopRoom || game.IsRoomAvailable(CraftRoomForVisual(room));
}

}  // namespace Quorvel::UI
