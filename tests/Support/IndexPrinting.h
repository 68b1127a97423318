#pragma once

#include <ostream>

#include "Core/FloorIndex.h"

// How a failing test prints the floor's numbers: by their space's name ("Recipe 9"), a workplace by what it is, and a
// set by its members. Without these, gtest prints the bytes of each. They are found by argument-dependent lookup, so a
// test that compares such numbers includes this header.

namespace Quorvel::Core {

template <typename Space>
void PrintTo(Index<Space> index, std::ostream* out) {
    *out << Space::Name << ' ' << index.Value();
}

inline void PrintTo(Place place, std::ostream* out) {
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
        *out << (place == Workplace::Crafting(Workplace::RoomOf(place)) ? "Crafting team of " : "Delivery team of ");
        PrintTo(Workplace::RoomOf(place), out);
    }
}

template <typename I>
void PrintTo(IndexSet<I> set, std::ostream* out) {
    *out << '{';
    const char* separator = "";
    set.ForEach([&](I member) {
        *out << separator;
        PrintTo(member, out);
        separator = ", ";
    });
    *out << '}';
}

}  // namespace Quorvel::Core
