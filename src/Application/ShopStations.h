#pragma once

#include "Core/Stations.h"

/// The station map by the names that the screens, the session and the run use, over the one table of
/// `Core/Stations.h`. Every look-up gives -1 for no match.
namespace Quorvel::Runtime::ShopStations {

inline constexpr int StationCount = Core::StationCount;
inline constexpr int Counter = Core::CounterStation;

using Core::IsStation;

/// The recipe whose ingredients the station produces.
constexpr int ProducerRecipe(int station) {
    return Core::StationAt(station).recipe;
}

/// The crafting room whose team the station is.
constexpr int CraftRoom(int station) {
    const Core::Station at = Core::StationAt(station);
    return at.IsCraftingTeam() ? at.craftRoom : -1;
}

constexpr int ProducerStation(int recipe) {
    return Core::ProducerStationOf(recipe);
}

/// The station of a crafting room's team.
constexpr int CraftStation(int room) {
    return Core::TeamStationOf(room);
}

}  // namespace Quorvel::Runtime::ShopStations
