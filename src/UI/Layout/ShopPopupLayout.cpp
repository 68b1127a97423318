/*
 * Turns the authored position and size of each page kind into the panel's final scale and place.
 * Apply copies a mode's layout onto the panel and its listed elements, OpenDrawer picks the
 * docking side and notes the start time, and both end in RefreshResponsiveScale, which computes
 * everything anew from the layout. The slide has no timer of its own: it advances only when
 * RefreshResponsiveScale is called again. Until Apply has set a mode, that method returns without
 * touching the panel.
 */
#include "UI/Layout/ShopPopupLayout.h"

#include <algorithm>

#include "Engine/Scene/SceneOwner.h"
#include "Engine/Ui/Text.h"

namespace Quorvel::UI {

namespace {

constexpr float MobileScaleLimit = 1.4f;
constexpr float CompactMobileScaleLimit = 1.15f;
constexpr float SmallestScale = 0.001f;
/// How far beyond its own width a drawer starts off its edge.
constexpr float DrawerRunUp = 100;

// The tightest ratio wins: a 500 by 800 panel in 1000 by 600 under a limit of 1.4 gets min(1.4, 2,
// 0.75) = 0.75. The floor keeps the scale positive when no space is left.
float FitScale(Vec2 size, Vec2 available, float limit) {
    return std::max(SmallestScale, std::min({limit, available.x / size.x, available.y / size.y}));
}

float ClampAxis(float center, float size, float min, float max) {
    if (size >= max - min) return (min + max) / 2;
    return std::max(min + size / 2, std::min(center, max - size / 2));
}

Rect Intersection(const Rect& a, const Rect& b) {
    return Rect::FromEdges(std::max(a.x, b.x), std::max(a.y, b.y), std::min(a.XMax(), b.XMax()),
                           std::min(a.YMax(), b.YMax()));
}

}  // namespace

void ShopPopupLayout::Apply(Mode mode) {
    if (!configured || !panel) return;
    // The fallback comes before the comparison, so asking for an unset mode while the default one
    // is applied changes nothing.
    if (!LayoutOf(mode).IsSet()) mode = Mode::Default;
    if (mode == appliedMode_ || !defaultLayout.IsSet()) return;

    const Layout& layout = LayoutOf(mode);
    panel->SetAnchoredPosition(layout.anchoredPosition);
    panel->SetSizeDelta(layout.sizeDelta);
    for (const RectOverride& element : layout.elements) {
        if (!element.target) continue;
        element.target->SetAnchoredPosition(element.anchoredPosition);
        element.target->SetSizeDelta(element.sizeDelta);
        Text* text = element.target->Get<Text>();
        if (text && element.fontSize > 0) text->SetFontSize(element.fontSize);
    }
    // Set before the refresh, which finds the layout through it and does nothing while it is
    // empty.
    appliedMode_ = mode;
    RefreshResponsiveScale();
}

void ShopPopupLayout::OpenDrawer(Dock side) {
    dock_ = useSideDrawers ? side : Dock::Center;
    entryStarted_ = Scene().Time();
    RefreshResponsiveScale();
}

void ShopPopupLayout::RefreshResponsiveScale() {
    if (!Scene().IsPlaying() || !configured || !panel || !appliedMode_) return;
    const Layout& layout = LayoutOf(*appliedMode_);
    const UiRect* parent = panel->ParentRect();
    if (!layout.IsSet() || !parent) return;

    const Rect bounds = AvailableBounds(*parent);
    const float scale = ScaleFor(layout.sizeDelta, bounds);
    panel->SetScale(scale);

    const Rect area = parent->LocalRect();
    const Vec2 pivot = panel->Pivot();
    const Vec2 anchor =
        area.Min() + area.Size() * (panel->AnchorMin() + (panel->AnchorMax() - panel->AnchorMin()) * pivot);
    const Vec2 pivotToCenter = layout.sizeDelta * (0.5f - pivot);
    // Starts from the authored position and not from the panel's present one, so that repeated
    // calls do not add up.
    Vec2 center = ClampCenter(anchor + layout.anchoredPosition + pivotToCenter, layout.sizeDelta * scale, bounds);
    if (useSideDrawers && dock_ != Dock::Center) center.x = DockedCenterX(layout.sizeDelta.x * scale, bounds);
    // The panel scales about its pivot, so the way from pivot to centre scales too: with the pivot
    // at the bottom and a height of 600, the centre lies 300 above it at scale 1 and 360 above it
    // at 1.2.
    panel->SetAnchoredPosition(center - anchor - pivotToCenter * scale);
}

bool ShopPopupLayout::IsEntering() const {
    return useSideDrawers && Scene().IsPlaying() && Scene().Time() - entryStarted_ < entryDuration;
}

float ShopPopupLayout::CalculateResponsiveScale(Vec2 authoredSize, Vec2 availableSize, bool mobile,
                                                float safePixelHeight) {
    if (authoredSize.x <= 0 || authoredSize.y <= 0) return 1;
    return FitScale(authoredSize, availableSize, mobile ? MobileScaleLimit : DesktopScaleLimit(safePixelHeight));
}

// Gives 1 from a height of 900 up, 1.125 at 800 and 1.2 from 750 down. The inner maximum keeps a
// height of zero out of the division.
float ShopPopupLayout::DesktopScaleLimit(float safePixelHeight) {
    return std::clamp(900 / std::max(1.0f, safePixelHeight), 1.0f, 1.2f);
}

Vec2 ShopPopupLayout::ClampCenter(Vec2 center, Vec2 size, const Rect& bounds) {
    return {ClampAxis(center.x, size.x, bounds.x, bounds.XMax()), ClampAxis(center.y, size.y, bounds.y, bounds.YMax())};
}

// Forgetting the mode makes the next Apply write its layout again instead of returning early on a
// match.
void ShopPopupLayout::OnDisable() {
    entryStarted_ = NeverOpened;
    appliedMode_.reset();
    dock_ = Dock::Center;
}

const ShopPopupLayout::Layout& ShopPopupLayout::LayoutOf(Mode mode) const {
    switch (mode) {
        case Mode::Station: return stationLayout;
        case Mode::Managers: return managersLayout;
        case Mode::Boutique: return boutiqueLayout;
        case Mode::Orders: return ordersLayout;
        case Mode::Recipes: return recipesLayout;
        default: return defaultLayout;
    }
}

Rect ShopPopupLayout::AvailableBounds(const UiRect& parent) const {
    Rect bounds = parent.LocalRect();
    // A desktop reports no safe area, and the backdrop may reach far beyond its window.
    if (const auto safe = parent.ScreenRectToLocal(Scene().Screen().SafeAreaOrScreen())) {
        const Rect candidate = useScreenSafeBounds ? *safe : Intersection(bounds, *safe);
        // Where the parent and the safe area do not overlap, the parent's own rect stands.
        if (!candidate.IsEmpty()) bounds = candidate;
    }
    return bounds.Inset(std::min(bounds.width * 0.05f, MostSideInset), std::min(bounds.height * 0.05f, MostEndInset));
}

float ShopPopupLayout::ScaleFor(Vec2 size, const Rect& bounds) const {
    const ScreenMetrics& screen = Scene().Screen();
    // Tests the mode in force, so a Station or Orders page that fell back to the default layout
    // gets the ordinary limits.
    if (compactGlassSizing && (appliedMode_ == Mode::Orders || appliedMode_ == Mode::Station)) {
        return FitScale(size, bounds.Size(), screen.mobile ? CompactMobileScaleLimit : 1);
    }
    const float safePixelHeight = screen.safeArea.height > 0 ? screen.safeArea.height : screen.Size().y;
    return CalculateResponsiveScale(size, bounds.Size(), screen.mobile, safePixelHeight);
}

// The slide shrinks with the cube of the remaining time, so the panel comes in fast and settles
// slowly. A left drawer 400 wide starts with a slide of 500, its right edge 100 outside the
// bounds; halfway through, the slide is 500 * 0.125 = 62.5.
float ShopPopupLayout::DockedCenterX(float width, const Rect& bounds) const {
    const auto elapsed = static_cast<float>(Scene().Time() - entryStarted_);
    const float remaining = 1 - Clamp01(elapsed / std::max(0.01f, entryDuration));
    const float slide = (width + DrawerRunUp) * remaining * remaining * remaining;
    return dock_ == Dock::Left ? bounds.x + width / 2 - slide : bounds.XMax() - width / 2 + slide;
}

}  // namespace Quorvel::UI
