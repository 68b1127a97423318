#pragma once

#include "UI/Kit/ShopUiPalette.h"

namespace Quorvel::Authoring {

/// The palette that every screen is given. Gold is for titles and rewards, mint for what can be bought or is done,
/// lilac for choices and research.
inline constexpr UI::ShopUiPalette Palette{};

inline constexpr Color GlassViolet = Color::Hex(0x2B2249);
/// The light on a rim.
inline constexpr Color RimLight{0.82f, 0.77f, 1};
/// The darkest tone: shadows, hollows and the veil behind a popup.
inline constexpr Color Night{0.035f, 0.025f, 0.09f};

/// The size of "Shop layout", in units.
inline constexpr float LayoutWidth = 1600;
inline constexpr float LayoutHeight = 1000;
/// The header along the top of the glass floor: the location plate, the wallet and the corner buttons, side by side.
inline constexpr float HeaderTop = 16;
inline constexpr float HeaderBottom = 88;
/// The bar along the bottom of the glass floor: the next goal, the dock and the floor's shortcuts, side by side.
inline constexpr float BottomBarTop = 892;
inline constexpr float BottomBarHeight = 92;
/// The highest that anything of the bar reaches: the count on the orders button stands out above the bar's top.
inline constexpr float BottomBarReach = BottomBarTop - 8;

}  // namespace Quorvel::Authoring
