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
    Decorate
};
inline constexpr int PageCount = 12;

}  // namespace Quorvel::UI
