#pragma once

#include <array>

#include "Presentation/Palette.h"

namespace Quorvel::Presentation {

inline constexpr std::array MasterSkins{
    C(239, 205, 177),  // Porcelain
    C(216, 174, 135),  // Sand
    C(193, 137, 87),   // Honey
    C(162, 100, 66),   // Copper
    C(112, 70, 49),    // Umber
    C(66, 47, 43),     // Ebony
};

inline constexpr std::array MasterHairs{
    C(44, 41, 58),     // Midnight
    C(105, 63, 45),    // Chestnut
    C(205, 213, 213),  // Silver
    C(190, 91, 55),    // Copper
    C(174, 139, 206),  // Lavender
    C(122, 202, 160),  // Mint
    C(228, 183, 91),   // Golden
    C(222, 137, 165),  // Rose
};

inline constexpr std::array MasterRobes{
    C(114, 77, 145),   // Plum
    C(52, 135, 128),   // Teal
    C(153, 58, 83),    // Crimson
    C(58, 77, 128),    // Navy
    C(226, 213, 181),  // Ivory
    C(93, 126, 81),    // Moss
};

// What the shop manager and the familiars share, whatever the player chose.
inline constexpr Color32 AvatarOutline = C(33, 30, 43);
inline constexpr Color32 AvatarShadow = C(51, 47, 62);
inline constexpr Color32 AvatarTrim = C(240, 188, 95);
inline constexpr Color32 AvatarCream = C(255, 240, 205);

/// A chosen colour with its shadow and its highlight.
struct Shades {
    Color32 base;
    Color32 dark;
    Color32 light;
};

}  // namespace Quorvel::Presentation
