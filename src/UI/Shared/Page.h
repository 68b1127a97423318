#pragma once

namespace Quorvel::UI {

/// The popup pages. The title screen has only Managers, Journal, Recipes, Boutique, Settings and Cloud.
enum class Page {
    Station,
    Managers,
    Goals,
    Flow,
    Journal,
    Orders,
    Workshop,
    Recipes,
    Boutique,
    Settings,
    Cloud,
    Decorate  // The last; `PageCount` counts up to it.
};
inline constexpr int PageCount = static_cast<int>(Page::Decorate) + 1;

}  // namespace Quorvel::UI
