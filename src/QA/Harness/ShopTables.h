#pragma once

#include <array>

// The run's own idea of the shop's plan. It is written out apart from the game's, so that the two check each other.

namespace Quorvel::QA {

inline constexpr int VisualRoomCount = 6;
inline constexpr int StationCount = 26;
inline constexpr int ShopRoom = 3;
inline constexpr int PotionTeamStation = 6;
inline constexpr int CounterStation = 7;
inline constexpr int OrdersPerPage = 3;
inline constexpr int ManagersPerPage = 2;

/// By recipe.
inline constexpr std::array ProducerStationIds{0,  1,  2,  3,  4,  5,  10, 12, 14, 15,
                                               16, 17, 18, 19, 20, 21, 22, 23, 24, 25};
/// By crafting room.
inline constexpr std::array CraftStationIds{6, 8, 9, 11, 13};
inline constexpr std::array CraftVisualRooms{0, 1, 2, 4, 5};
/// The view rooms as the arrows walk them.
inline constexpr std::array V016RoomOrder{3, 0, 1, 2, 4, 5};

}  // namespace Quorvel::QA
