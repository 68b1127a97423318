/*
 * Compile-time colours shared by the tower's painters. Being constexpr, they can also fill
 * constant tables such as the storeys and the bottle liquids, and being inline, they can be
 * included by several source files without clashing when linked.
 */
#pragma once

#include "Presentation/Palette.h"

// The tower's night-time colours. Inside this namespace they hide their namesakes in the house palette.
namespace Quorvel::Presentation::Tower {

inline constexpr Color32 Ink = C(24, 23, 43);
inline constexpr Color32 Deep = C(34, 31, 54);
inline constexpr Color32 Violet = C(59, 45, 77);
inline constexpr Color32 Mauve = C(84, 57, 92);
inline constexpr Color32 Stone = C(100, 76, 107);
inline constexpr Color32 StoneLight = C(137, 103, 129);
inline constexpr Color32 Mortar = C(61, 45, 75);
// The three woods run from dark to light. The painters use the lightest for edges such as sills,
// rims and table tops, so the steps between them carry the shading.
inline constexpr Color32 WoodDark = C(65, 43, 55);
inline constexpr Color32 Wood = C(112, 66, 65);
inline constexpr Color32 WoodLight = C(160, 104, 77);
inline constexpr Color32 Gold = C(237, 184, 92);
inline constexpr Color32 GoldLight = C(255, 222, 142);
inline constexpr Color32 Cream = C(248, 228, 184);
inline constexpr Color32 Teal = C(73, 179, 155);
inline constexpr Color32 Mint = C(142, 222, 172);
inline constexpr Color32 Leaf = C(57, 112, 102);
inline constexpr Color32 Green = C(87, 154, 113);
inline constexpr Color32 Pink = C(226, 132, 167);
inline constexpr Color32 Rose = C(158, 73, 118);
inline constexpr Color32 Lavender = C(160, 135, 207);
inline constexpr Color32 Blue = C(100, 151, 191);
inline constexpr Color32 White = C(255, 242, 219);

}  // namespace Quorvel::Presentation::Tower
