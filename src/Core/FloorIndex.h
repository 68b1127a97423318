#pragma once

#include <string_view>

#include "Core/Catalogue.h"
#include "Core/IndexSet.h"

// The index spaces of the production chain, each a type of its own, so that a number of one space passed where another
// space's is meant does not build.

namespace Quorvel::Core {

struct RecipeSpace {
    static constexpr int Count = Catalogue::RecipeCount;
    static constexpr std::string_view Name = "Recipe";
};
struct CraftRoomSpace {
    static constexpr int Count = Catalogue::RoomCount;
    static constexpr std::string_view Name = "CraftRoom";
};

/// A recipe, as the catalogue numbers it. Turns go by recipe.
using Recipe = Index<RecipeSpace>;
/// A crafting room.
using CraftRoom = Index<CraftRoomSpace>;

/// Each crafting room has this many bays, one for each of its recipes.
inline constexpr int BaysPerRoom = 4;

struct BaySpace {
    static constexpr int Count = Catalogue::RoomCount * BaysPerRoom;
    static constexpr std::string_view Name = "Bay";
};
struct RoomBaySpace {
    static constexpr int Count = BaysPerRoom;
    static constexpr std::string_view Name = "RoomBay";
};

/// A recipe as the floor numbers it among its counts and sets: the rooms one after another, each room's recipes side by
/// side in its bays, in ascending order, so that what a room's team does to each of its recipes is done to all at once.
using Bay = Index<BaySpace>;
/// One of a room's bays, counted from the room's first.
using RoomBay = Index<RoomBaySpace>;

static_assert(Bay::Count <= 32,
              "The bays, BaysPerRoom in each of Catalogue::RoomCount crafting rooms, must fit the 32 members of an "
              "IndexSet: give a set of bays more bits, or have fewer rooms.");

constexpr Bay BayOf(CraftRoom room, RoomBay bay) {
    return Bay(BaysPerRoom * room.Value() + bay.Value());
}
constexpr CraftRoom RoomOf(Bay bay) {
    return CraftRoom(bay.Value() / BaysPerRoom);
}
/// A room's bays among them all.
constexpr IndexSet<Bay> BaysOf(CraftRoom room, IndexSet<RoomBay> bays) {
    return IndexSet<Bay>(bays.Bits() << BaysPerRoom * room.Value());
}
/// Those of the bays that are the room's, counted from its first.
constexpr IndexSet<RoomBay> RoomBaysOf(CraftRoom room, IndexSet<Bay> bays) {
    return IndexSet<RoomBay>(bays.Bits() >> BaysPerRoom * room.Value() & ((1u << BaysPerRoom) - 1));
}

struct PlaceSpace {
    static constexpr int Count = Catalogue::RecipeCount + 2 * Catalogue::RoomCount + 1;
    static constexpr std::string_view Name = "Place";
};
/// A workplace, where a cycle runs: a recipe's producer, a crafting room's crafting or delivery team, or the counter.
using Place = Index<PlaceSpace>;

static_assert(Place::Count <= 32,
              "The workplaces, a producer for each row of Catalogue::Recipes, two teams for each crafting room and the "
              "counter, must fit the 32 members of an IndexSet and the 32 lanes of a step: give those more bits.");

using RecipeSet = IndexSet<Recipe>;
using BaySet = IndexSet<Bay>;
using RoomBaySet = IndexSet<RoomBay>;
using PlaceSet = IndexSet<Place>;

/// The workplaces, numbered in the order that cycles of the same instant complete.
namespace Workplace {

constexpr Place Producer(Recipe recipe) {
    return Place(recipe.Value());
}
constexpr Place Crafting(CraftRoom room) {
    return Place(Catalogue::RecipeCount + 2 * room.Value());
}
constexpr Place Delivery(CraftRoom room) {
    return Place(Crafting(room).Value() + 1);
}
/// The first room's crafting team, the first workplace after the producers.
inline constexpr Place FirstTeam = Crafting(CraftRoom(0));
inline constexpr Place Counter = Crafting(CraftRoom(Catalogue::RoomCount));
inline constexpr int Count = Counter.Value() + 1;
static_assert(Count == Place::Count);
/// How many workplaces come after the producers: the teams and the counter, which take their goods in jobs.
inline constexpr int TeamAndCounterCount = Count - FirstTeam.Value();
/// `Count`, and spares up to a multiple of eight, so that cycles can be moved several at a time.
inline constexpr int Lanes = (Count + 7) / 8 * 8;
static_assert(Lanes <= 32, "A step reports the lanes whose cycles end in 32 bits: give that mask more bits.");

constexpr bool IsProducer(Place place) {
    return place < FirstTeam;
}
/// A producer's recipe.
constexpr Recipe RecipeOf(Place producer) {
    return Recipe(producer.Value());
}
/// The room of a crafting or delivery team.
constexpr CraftRoom RoomOf(Place team) {
    return CraftRoom((team.Value() - FirstTeam.Value()) / 2);
}
/// The producers of the recipes.
constexpr PlaceSet Producers(RecipeSet recipes) {
    return PlaceSet(recipes.Bits());
}
inline constexpr PlaceSet AllProducers = Producers(RecipeSet((1u << Catalogue::RecipeCount) - 1));
inline constexpr PlaceSet CraftingTeams = [] {
    PlaceSet teams;
    for (const CraftRoom room : Every<CraftRoom>) teams.Add(Crafting(room));
    return teams;
}();
inline constexpr PlaceSet DeliveryTeams = PlaceSet(CraftingTeams.Bits() << 1);
/// The teams and the counter.
inline constexpr IndexRange<Place> TeamsAndCounter{FirstTeam.Value(), Count};

}  // namespace Workplace

/// An array with an entry for each lane of a step, to be moved several at a time.
template <typename T>
using LaneArray = IndexedArray<Place, T, Workplace::Lanes>;

}  // namespace Quorvel::Core
