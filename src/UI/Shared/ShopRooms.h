#pragma once

#include <array>
#include <string_view>

#include "Core/Catalogue.h"
#include "Presentation/ShopStyle.h"

// The screens show six view rooms: the five crafting rooms, with the shopfront among them as number 3.

namespace Quorvel::Core {
class Economy;
}

namespace Quorvel::UI {

inline constexpr int ViewRoomCount = Core::Catalogue::VisualRoomCount;
inline constexpr int ShopRoom = Presentation::Shopfront;

// By view room.
inline constexpr std::array<std::string_view, ViewRoomCount> RoomNames{
    "POTION LAB", "SCRIPTORIUM", "STAFF WORKSHOP", "YOUR QUORVEL", "ENCHANTING ROOM", "CRYSTAL WORKSHOP"};
inline constexpr std::array<std::string_view, ViewRoomCount> RoomTabs{"POTIONS", "SCROLLS", "STAFFS",
                                                                      "SHOP",    "CHARMS",  "CRYSTALS"};
/// The station that is selected on entering the room.
inline constexpr std::array<int, ViewRoomCount> RoomFirstStation{0, 4, 5, 7, 10, 12};

// By crafting room.
inline constexpr std::array<std::string_view, Core::Catalogue::RoomCount> CraftNames{
    "POTION BREWING", "SCROLL SCRIBING", "STAFF ASSEMBLY", "CHARM ENCHANTING", "CRYSTAL SHAPING"};

/// The view rooms in the order in which the arrows walk them.
inline constexpr std::array<int, ViewRoomCount> RoomNavigationOrder{3, 0, 1, 2, 4, 5};

using Presentation::CraftRoomForVisual;
using Presentation::VisualRoomForCraft;

/// A view room's place in `RoomNavigationOrder`; -1 for an unknown room.
int RoomNavigationIndex(int room);
/// The view room at a place in `RoomNavigationOrder`; -1 beyond either end.
int GetRoomAtNavigationIndex(int index);
/// Whether the active location has the view room. It always has the shopfront.
bool IsVisualRoomAvailable(const Core::Economy& game, int room);

}  // namespace Quorvel::UI
