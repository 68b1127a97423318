/*
 * Turns indices and sets of them into readable text on a stream. Sets print each member through
 * the index overload, and a workplace's text ends in the text of its recipe or room, as in
 * "Producer of Recipe 2".
 */
#include "Core/FloorIndex.h"

#include <ostream>
#include <type_traits>

namespace Quorvel::Core {

template <typename Space>
void PrintTo(Index<Space> index, std::ostream* out) {
    if constexpr (std::is_same_v<Space, PlaceSpace>) {
        const Place place = index;
        // Bounds come first, because the branches below derive a recipe or room from the number by
        // arithmetic alone.
        if (place.Value() < 0 || place.Value() >= Workplace::Lanes) {
            *out << "Place " << place.Value() << " (none)";
        } else if (place.Value() >= Workplace::Count) {
            *out << "Spare lane " << place.Value();
        } else if (Workplace::IsProducer(place)) {
            *out << "Producer of ";
            PrintTo(Workplace::RecipeOf(place), out);
        } else if (place == Workplace::Counter) {
            *out << "Counter";
        } else {
            // Both teams of a room halve to the same room: offsets 2 and 3 from the first team
            // give room 1.
            const CraftRoom room = Workplace::RoomOf(place);
            *out << (place == Workplace::Crafting(room) ? "Crafting team of " : "Delivery team of ");
            PrintTo(room, out);
        }
    } else {
        *out << Space::Name << ' ' << index.Value();
    }
}

template <typename I>
void PrintTo(IndexSet<I> set, std::ostream* out) {
    *out << '{';
    // Stays empty until one member is out, so an empty set prints "{}".
    const char* separator = "";
    set.ForEach([&](I member) {
        *out << separator;
        PrintTo(member, out);
        separator = ", ";
    });
    *out << '}';
}

// The bodies are in this file, so another index space or set needs its own line here to link.
template void PrintTo(Recipe, std::ostream*);
template void PrintTo(CraftRoom, std::ostream*);
template void PrintTo(Bay, std::ostream*);
template void PrintTo(RoomBay, std::ostream*);
template void PrintTo(Place, std::ostream*);
template void PrintTo(RecipeSet, std::ostream*);
template void PrintTo(BaySet, std::ostream*);
template void PrintTo(RoomBaySet, std::ostream*);
template void PrintTo(PlaceSet, std::ostream*);

}  // namespace Quorvel::Core
