#pragma once

#include <optional>
#include <vector>

#include "Engine/Scene/Handle.h"
#include "Engine/Ui/Handlers.h"
#include "Engine/Ui/UiRect.h"

namespace Quorvel::UI {

/// On the popup panel: gives each kind of page its authored size, fits the panel into the safe area, and slides it
/// in as a drawer.
class ShopPopupLayout final : public UiComponent {
public:
    enum class Mode { Default, Station, Managers, Boutique, Orders, Recipes };
    enum class Dock { Center, Left, Right };

    /// A panel keeps 5% of its area's width from the area's left and right edges, and 5% of its height from the top
    /// and the bottom, but never more than these.
    static constexpr float MostSideInset = 50;
    static constexpr float MostEndInset = 30;

    /// Moves one object of the panel. It stays there until another layout moves it again.
    struct RectOverride {
        Handle<UiRect> target;
        Vec2 anchoredPosition{};
        Vec2 sizeDelta{};
        int fontSize = 0;  ///< 0 leaves the text's size alone.
        BOOST_DESCRIBE_CLASS(RectOverride, (), (target, anchoredPosition, sizeDelta, fontSize), (), ())
    };

    struct Layout {
        Vec2 anchoredPosition{};
        Vec2 sizeDelta{};
        std::vector<RectOverride> elements;

        bool IsSet() const { return sizeDelta.x > 0 && sizeDelta.y > 0; }
        BOOST_DESCRIBE_CLASS(Layout, (), (anchoredPosition, sizeDelta, elements), (), ())
    };

    Handle<UiRect> panel;
    /// Nothing is applied until this is set.
    bool configured = false;
    bool useSideDrawers = false;
    /// The Station and Orders drawers grow less than the others.
    bool compactGlassSizing = false;
    /// The panel may use all of the safe area, also beyond its parent.
    bool useScreenSafeBounds = false;
    float entryDuration = 0.22f;
    Layout defaultLayout, stationLayout, managersLayout, boutiqueLayout, ordersLayout, recipesLayout;

    /// A mode whose layout is not set gets the default one.
    void Apply(Mode mode);
    void Apply(bool station) { Apply(station ? Mode::Station : Mode::Default); }
    /// Docks the panel and starts its slide.
    void OpenDrawer(Dock side);
    /// Scales and places the panel for this frame.
    void RefreshResponsiveScale();
    bool IsEntering() const;

    /// Phones and small windows enlarge a panel as far as it fits; any screen shrinks one that does not.
    static float CalculateResponsiveScale(Vec2 authoredSize, Vec2 availableSize, bool mobile, float safePixelHeight);
    /// How much a desktop window of that height may enlarge a panel.
    static float DesktopScaleLimit(float safePixelHeight);
    /// The centre nearest to `center` that keeps `size` inside `bounds`; the bounds' own on an axis too short for it.
    static Vec2 ClampCenter(Vec2 center, Vec2 size, const Rect& bounds);

private:
    static constexpr double NeverOpened = -100;

    void OnDisable() override;

    const Layout& LayoutOf(Mode mode) const;
    Rect AvailableBounds(const UiRect& parent) const;
    float ScaleFor(Vec2 size, const Rect& bounds) const;
    float DockedCenterX(float width, const Rect& bounds) const;

    std::optional<Mode> appliedMode_;
    Dock dock_ = Dock::Center;
    double entryStarted_ = NeverOpened;

    QUORVEL_AUTHORED(ShopPopupLayout, UiComponent, panel, configured, useSideDrawers, compactGlassSizing,
                     useScreenSafeBounds, entryDuration, defaultLayout, stationLayout, managersLayout, boutiqueLayout,
                     ordersLayout, recipesLayout)
};

/// Takes the clicks on a panel, so that they never reach the backdrop that would close it.
class ShopPopupSurface final : public UiComponent, public ClickHandler {
public:
    void OnClick(Vec2 /*screenPoint*/) override {}
};

}  // namespace Quorvel::UI
