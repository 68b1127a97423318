#pragma once

#include <array>

/// The station slots of the shop view: each is a recipe's producer, a room's crafting team or the sales counter.
/// Every look-up gives -1 for no match.
namespace Quorvel::Runtime::ShopStations {

inline constexpr int StationCount = 26;
inline constexpr int Counter = 7;

namespace Detail {

inline constexpr std::array ProducerOfRecipe{0, 1, 2, 3, 4, 5, 10, 12, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25};
inline constexpr std::array TeamOfRoom{6, 8, 9, 11, 13};

constexpr int At(const auto& stations, int index) {
    return index >= 0 && index < std::ssize(stations) ? stations[index] : -1;
}

constexpr int IndexOf(const auto& stations, int station) {
    for (int index = 0; index < std::ssize(stations); ++index) {
        if (stations[index] == station) return index;
    }
    return -1;
}

}  // namespace Detail

constexpr bool IsStation(int station) {
    return station >= 0 && station < StationCount;
}

/// The recipe whose ingredients the station produces.
constexpr int ProducerRecipe(int station) {
    return Detail::IndexOf(Detail::ProducerOfRecipe, station);
}

/// The crafting room whose team the station is.
constexpr int CraftRoom(int station) {
    return Detail::IndexOf(Detail::TeamOfRoom, station);
}

constexpr int ProducerStation(int recipe) {
    return Detail::At(Detail::ProducerOfRecipe, recipe);
}

/// The station of a crafting room's team.
constexpr int CraftStation(int room) {
    return Detail::At(Detail::TeamOfRoom, room);
}

}  // namespace Quorvel::Runtime::ShopStations
