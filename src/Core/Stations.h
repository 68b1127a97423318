#pragma once

#include <array>

// The station slots of the shop view. Each is a recipe's producer, a crafting room's team or the sales counter, and
// this table is the one place that says which. It is all constant, so the painters can read it without the rules.

namespace Quorvel::Core {

enum class StationRole : int { None, Producer, CraftingTeam, Counter };

/// A station slot, decoded.
struct Station {
    StationRole role = StationRole::None;
    int recipe = -1;     ///< A producer's recipe; -1 for the others.
    int craftRoom = -1;  ///< The crafting room it serves: a team's own, a producer's recipe's; -1 for the others.
    int stall = -1;      ///< A producer's place in its room's row, from the left; -1 for the others.

    constexpr bool IsProducer() const { return role == StationRole::Producer; }
    constexpr bool IsCraftingTeam() const { return role == StationRole::CraftingTeam; }
    constexpr bool IsCounter() const { return role == StationRole::Counter; }

    /// What goes with the role: `team` for a crafting team and for no station at all.
    template <class T>
    constexpr T ByRole(T producer, T team, T counter) const {
        return IsProducer() ? producer : IsCounter() ? counter : team;
    }

    constexpr bool operator==(const Station&) const = default;
};

inline constexpr int StationCount = 26;
inline constexpr int CounterStation = 7;
/// Producers stand in rows of this many stalls, one row to a crafting room.
inline constexpr int StallsPerRoom = 4;

namespace Detail {

constexpr Station Producer(int recipe, int craftRoom, int stall) {
    return {StationRole::Producer, recipe, craftRoom, stall};
}

constexpr Station Team(int craftRoom) {
    return {StationRole::CraftingTeam, -1, craftRoom};
}

// Each producer's room must be its recipe's; a test holds the two together.
// clang-format off
inline constexpr std::array<Station, StationCount> Stations{
    Producer(0, 0, 0), Producer(1, 0, 1), Producer(2, 0, 2), Producer(3, 0, 3),      // 0-3
    Producer(4, 1, 0), Producer(5, 2, 0), Team(0), Station{StationRole::Counter},    // 4-7
    Team(1), Team(2), Producer(6, 3, 0), Team(3), Producer(7, 4, 0), Team(4),        // 8-13
    Producer(8, 1, 1), Producer(9, 1, 2), Producer(10, 1, 3),                        // 14-16
    Producer(11, 2, 1), Producer(12, 2, 2), Producer(13, 2, 3),                      // 17-19
    Producer(14, 3, 1), Producer(15, 3, 2), Producer(16, 3, 3),                      // 20-22
    Producer(17, 4, 1), Producer(18, 4, 2), Producer(19, 4, 3),                      // 23-25
};
// clang-format on

/// Whether every producer's stall is in its room's row, and no two producers share one.
constexpr bool StallsAreDistinct() {
    for (int station = 0; station < StationCount; ++station) {
        const Station& at = Stations[station];
        if (!at.IsProducer()) continue;
        if (at.stall < 0 || at.stall >= StallsPerRoom) return false;
        for (int other = 0; other < station; ++other) {
            const Station& before = Stations[other];
            if (before.IsProducer() && before.craftRoom == at.craftRoom && before.stall == at.stall) return false;
            if (before.IsProducer() && before.recipe == at.recipe) return false;
        }
    }
    return true;
}

static_assert(StallsAreDistinct(),
              "In the station table, each producer needs a recipe of its own and a stall of its "
              "own in its room's row of StallsPerRoom.");

/// The first station that `matches`, or -1.
constexpr int FindStation(auto matches) {
    for (int station = 0; station < StationCount; ++station) {
        if (matches(Stations[station])) return station;
    }
    return -1;
}

}  // namespace Detail

constexpr bool IsStation(int station) {
    return station >= 0 && station < StationCount;
}

/// A station that is none for a number outside the slots.
constexpr Station StationAt(int station) {
    return IsStation(station) ? Detail::Stations[station] : Station{};
}

/// The station that produces a recipe's ingredients; -1 for no recipe.
constexpr int ProducerStationOf(int recipe) {
    if (recipe < 0) return -1;
    return Detail::FindStation([recipe](const Station& at) { return at.IsProducer() && at.recipe == recipe; });
}

/// A crafting room's team; -1 for no room.
constexpr int TeamStationOf(int craftRoom) {
    if (craftRoom < 0) return -1;
    return Detail::FindStation(
        [craftRoom](const Station& at) { return at.IsCraftingTeam() && at.craftRoom == craftRoom; });
}

/// The producer in a stall of a crafting room's row; -1 for an empty or unknown stall.
constexpr int StallStation(int craftRoom, int stall) {
    if (craftRoom < 0 || stall < 0) return -1;
    return Detail::FindStation(
        [=](const Station& at) { return at.IsProducer() && at.craftRoom == craftRoom && at.stall == stall; });
}

}  // namespace Quorvel::Core
