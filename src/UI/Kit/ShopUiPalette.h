/*
 * Holds the default colours that screens paint with, and the two kinds of screen. Code takes a
 * palette and picks colours by role, as TabPair does with lilac and ink for the chosen tab.
 */
#pragma once

#include <boost/describe/class.hpp>

#include "Base/Color.h"

namespace Quorvel::UI {

/// The authored screen that a HUD serves.
enum class ShopScreenKind { MainMenu, Gameplay };

/// The colours that the screens share, by role.
struct ShopUiPalette {
    Color ink = Color::From({28, 24, 44, 255});
    Color panel = Color::From({48, 43, 72, 255});
    Color raised = Color::From({68, 58, 93, 255});
    Color edge = Color::From({120, 102, 136, 255});
    Color paper = Color::From({255, 241, 214, 255});
    Color muted = Color::From({195, 183, 205, 255});
    Color mint = Color::From({159, 227, 186, 255});
    Color gold = Color::From({247, 211, 148, 255});
    Color lilac = Color::From({206, 174, 244, 255});
    Color red = Color::From({242, 160, 145, 255});
    // The two station backgrounds are given as fractions, not bytes, and stay just short of full
    // opacity.
    Color selectedStationBackground{0.12f, 0.2f, 0.23f, 0.98f};
    Color normalStationBackground{0.07f, 0.11f, 0.16f, 0.96f};
    Color menuNight = Color::From({33, 27, 51, 255});
    Color menuPlum = Color::From({48, 37, 63, 255});
    Color menuCard = Color::From({60, 45, 77, 255});
    Color menuEdge = Color::From({112, 84, 116, 255});
    Color menuSoft = Color::From({205, 190, 210, 255});
    Color menuRose = Color::From({230, 164, 191, 255});
};
// Boost.Describe knows only the members named here, so a new colour must join this list too, or
// code that walks the description will miss it.
BOOST_DESCRIBE_STRUCT(ShopUiPalette, (),
                      (ink, panel, raised, edge, paper, muted, mint, gold, lilac, red, selectedStationBackground,
                       normalStationBackground, menuNight, menuPlum, menuCard, menuEdge, menuSoft, menuRose))

}  // namespace Quorvel::UI
