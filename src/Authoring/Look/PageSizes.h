#pragma once

#include "Base/Geometry.h"

namespace Quorvel::Authoring {

/// The room that a page has, which is the size of its root.
struct PageSize {
    float width;
    float height;
};

/// Station and Orders.
inline constexpr PageSize CompactPage{512, 636};
/// Managers, Boutique and Recipes.
inline constexpr PageSize WidePage{712, 756};
/// Every other page.
inline constexpr PageSize DefaultPage{592, 756};

/// The subtitle's line as a page root sees it, for a page that has its own text to put there.
inline constexpr Rect SubtitleLine{0, -58, 440, 24};

}  // namespace Quorvel::Authoring
