#pragma once

#include <vector>

#include "Engine/Ui/UiRect.h"
#include "UI/Shared/Page.h"

namespace Quorvel::UI {
class ShopHud;
}

namespace Quorvel::Authoring {

/// The screens that are authored. Players get the glass one; the classic one is there to be verified.
enum class ScreenStyle { Title, Glass, Classic };

/// A screen as its binders have created it, for the layouts to rearrange, restyle and add to.
/// A bound object may be moved anywhere under `screen`, or switched off, but never destroyed.
struct ScreenDraft {
    ScreenStyle style;
    UI::ShopHud& hud;
    UiRect& screen;  ///< The HUD's own object, which covers the display.
    UiRect& root;    ///< "Shop layout".
    /// The panels along the top of the gameplay screen, as the header's layout makes them. What passes over the
    /// screen keeps clear of each of them.
    mutable std::vector<UiRect*> headerPanels{};

    bool IsTitle() const { return style == ScreenStyle::Title; }
    bool IsGlass() const { return style == ScreenStyle::Glass; }
    bool IsClassic() const { return style == ScreenStyle::Classic; }

    /// Throws for a page that this screen lacks.
    UiRect& PageRoot(UI::Page page) const;

    /// The HUD's component of that type, such as `ShopV017Controls`, added on first use.
    template <class T>
    T& Holder() const {
        return screen.GetOrAdd<T>();
    }
};

}  // namespace Quorvel::Authoring
