#pragma once

#include <algorithm>
#include <cstdint>

#include "Base/Color.h"

namespace Quorvel::Presentation {

/// An opaque colour; each channel is clamped to 0..255.
constexpr Color32 C(int r, int g, int b) {
    const auto channel = [](int value) { return static_cast<std::uint8_t>(std::clamp(value, 0, 255)); };
    return {channel(r), channel(g), channel(b), 255};
}

constexpr Color32 Lighten(Color32 color, int amount) {
    return C(color.r + amount, color.g + amount, color.b + amount);
}
constexpr Color32 Darken(Color32 color, int amount) {
    return Lighten(color, -amount);
}

/// Whether red, green and blue match; alpha is ignored.
constexpr bool Same(Color32 a, Color32 b) {
    return a.r == b.r && a.g == b.g && a.b == b.b;
}

// The house palette. Recolouring and the worker sprites recognise several of these by value.
inline constexpr Color32 Ink = C(35, 36, 49);
inline constexpr Color32 Deep = C(44, 48, 61);
inline constexpr Color32 Floor = C(103, 112, 115);
inline constexpr Color32 FloorLight = C(111, 122, 123);
inline constexpr Color32 FloorEdge = C(82, 93, 100);
inline constexpr Color32 Cream = C(244, 225, 183);
inline constexpr Color32 White = C(255, 243, 214);
inline constexpr Color32 WoodDark = C(77, 58, 57);
inline constexpr Color32 Wood = C(143, 97, 69);
inline constexpr Color32 WoodLight = C(190, 138, 88);
inline constexpr Color32 Gold = C(233, 178, 83);
inline constexpr Color32 LightGold = C(255, 221, 130);
inline constexpr Color32 Teal = C(64, 147, 138);
inline constexpr Color32 Mint = C(133, 214, 161);
inline constexpr Color32 Leaf = C(58, 108, 82);
inline constexpr Color32 Green = C(87, 154, 100);
inline constexpr Color32 Pink = C(226, 133, 162);
inline constexpr Color32 Rose = C(151, 77, 114);
inline constexpr Color32 Purple = C(96, 84, 132);
inline constexpr Color32 Lilac = C(169, 148, 207);
inline constexpr Color32 Blue = C(91, 145, 177);
inline constexpr Color32 Steel = C(113, 136, 142);
inline constexpr Color32 SteelLight = C(169, 188, 181);

/// The colour of item `index` in a row that takes turns between two colours.
constexpr Color32 Alternate(int index, Color32 even, Color32 odd) {
    return index % 2 == 0 ? even : odd;
}

/// The accent colour of a producer plot.
constexpr Color32 PlotColor(int plot) {
    constexpr Color32 Accents[] = {Mint, Pink, Blue, Gold, Lilac};
    return plot >= 0 && plot < 5 ? Accents[plot] : Teal;
}

}  // namespace Quorvel::Presentation
