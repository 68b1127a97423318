/*
 * Measures where arrows, drawers and input shields lie, comparing screen rectangles with the
 * display's safe area. Most limits are fractions of that area, so they scale with the display,
 * while small pixel tolerances absorb rounding. The drawer check is the widest: it combines
 * placement, hidden room arrows, the backdrop's reach and the bounds of the drawer's own buttons.
 * Checks specific to the glass layout return at once when another layout is in use.
 */
#include "QA/Layout/LayoutChecks.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "Engine/Ui/Image.h"
#include "QA/Driver/Queries.h"
#include "QA/Layout/ControlChecks.h"
#include "UI/Layout/ShopRoomNavigation.h"
#include "UI/Layout/ShopTouchTarget.h"

namespace Quorvel::QA {
namespace {

enum class Edge { Left, Right };

void CheckEdgeArrow(RuntimeSmoke& run, const Button& button, Edge edge) {
    // A hidden arrow is valid at either end of the room order. Whether it ought to be hidden is
    // judged by V016CheckRoomArrows.
    if (!button.Object().IsActiveInHierarchy()) return;
    V017CheckSafeControl(run, button);

    const std::string& name = button.Name();
    const Rect arrow = GlassScreenRect(button.Object());
    const Rect safe = GlassSafeArea(run);
    // The gap is measured inwards from the arrow's own edge, so a negative value means that it
    // sticks out of the safe area.
    const float gap = edge == Edge::Left ? arrow.x - safe.x : safe.XMax() - arrow.XMax();
    // The limit is 6% of the width, capped at 80 pixels: a safe area 1000 wide allows 60, while
    // one 2400 wide would give 144 and is held to 80.
    run.Require(gap >= -1 && gap <= std::min(0.06f * safe.width, 80.0f),
                name + " hugs its actual display edge instead of the old bottom-right selector position.");
    // For a safe area 1080 high, the centres may be up to 172.8 pixels apart.
    run.Require(std::abs(arrow.Center().y - safe.Center().y) <= 0.16f * safe.height,
                name + " sits near the middle of its edge, clear of the resource bar and bottom dock.");
    run.Require(arrow.width >= 40 && arrow.height >= 44,
                name + " retains a usable screen-space control behind its smaller arrow icon.");
    GlassCheckArrowGlyph(run, button);
}

void CheckDrawerPlace(RuntimeSmoke& run, const UiRect& panel, Drawer drawer) {
    const bool left = drawer == Drawer::Orders;
    const Rect bounds = GlassScreenRect(panel);
    const Rect safe = GlassSafeArea(run);
    run.Require(FitsSafeArea(run, panel), left ? "The compact Orders drawer fits the display safe area."
                                               : "The compact Upgrade drawer fits the display safe area.");
    // The centres are compared strictly, so a drawer in the exact middle fails for both sides.
    run.Require(left ? bounds.Center().x < safe.Center().x : bounds.Center().x > safe.Center().x,
                left ? "The Orders drawer opens from the left." : "The Upgrade drawer opens from the right.");
    // In a safe area of 2400 by 1080, the drawer may be at most 1008 wide and 993.6 high.
    run.Require(bounds.width <= 0.42f * safe.width && bounds.height <= 0.92f * safe.height,
                "The compact drawer leaves the shop visible and avoids a full-height wall of UI.");
}

}  // namespace

Rect GlassSafeArea(const RuntimeSmoke& run) {
    return run.Scene().Screen().SafeAreaOrScreen();
}

bool FitsSafeArea(const RuntimeSmoke& run, const UiRect& rect) {
    return LiesWithin(GlassScreenRect(rect), GlassSafeArea(run), 1);
}

void V017CheckSafeControl(RuntimeSmoke& run, const Button& button) {
    run.Require(FitsSafeArea(run, button.Object()),
                button.Name() + " fits entirely inside the current display's safe area.");
    run.Require(button.Object().Get<UI::ShopTouchTarget>(),
                button.Name() + " retains a generous touch target behind its compact artwork.");
}

void GlassCheckArrowGlyph(RuntimeSmoke& run, const Button& button) {
    const Rect control = GlassScreenRect(button.Object());
    bool found = false;
    for (const Image* image : button.Object().FindAll<Image>(Search::ActiveOnly)) {
        // Both directions share this one picture, mirrored where needed, so the name is the same
        // for previous and next.
        if (!image->IsEnabled() || image->Name() != "Vuruvov icon chevron-right") continue;
        found = true;
        const Rect glyph = GlassScreenRect(image->Object());
        // Emptiness is refused separately, because a glyph with no area could still lie within the
        // control.
        run.Require(!glyph.IsEmpty() && LiesWithin(glyph, control, 1),
                    button.Name() + " keeps its mirrored arrow artwork centered within its actual control.");
    }
    // Without this, a button with no matching picture would pass, since the loop would have had
    // nothing to check.
    run.Require(found, button.Name() + " uses the authored arrow glyph.");
}

void GlassCheckScreenEdges(RuntimeSmoke& run) {
    if (!UsesVuruvovGlassLayout(run)) return;
    const Handle<UI::ShopRoomNavigation> arrows = run.Hud().Object().Get<UI::ShopRoomNavigation>();
    CheckEdgeArrow(run, *arrows->previousButton, Edge::Left);
    CheckEdgeArrow(run, *arrows->nextButton, Edge::Right);
}

void GlassCheckModalEdges(RuntimeSmoke& run, const SceneObject* overlay, std::string_view description) {
    if (!UsesVuruvovGlassLayout(run)) return;
    run.Require(overlay && overlay->IsActiveInHierarchy(), fmt::format("{} owns an active input shield.", description));

    // The rim is pulled in by 2 pixels so that the probes fall inside the area, not on its
    // boundary. A safe area from (0, 0) to (2400, 1080) gives a rim from (2, 2) to (2398, 1078).
    const Rect rim = GlassSafeArea(run).Inset(2, 2);
    const float middle = rim.Center().y;
    // A failure reports the index, so the order matters when reading it: 0 and 1 are the middles
    // of the left and right sides, 2 to 5 the corners. With the rim above, probe 1 is (2398, 540).
    const std::array<Vec2, 6> probes{Vec2(rim.x, middle),     Vec2(rim.XMax(), middle), rim.Min(),
                                     Vec2(rim.XMax(), rim.y), Vec2(rim.x, rim.YMax()),  rim.Max()};
    for (int probe = 0; probe < std::ssize(probes); ++probe) {
        run.Require(IsFrontmostAt(*overlay, probes[probe]),
                    fmt::format("{} owns pointer input at safe-area edge/corner {}, beyond the centered shop canvas.",
                                description, probe));
    }
}

void GlassCheckDrawer(RuntimeSmoke& run, Drawer drawer) {
    if (!UsesVuruvovGlassLayout(run)) return;
    const Handle<UiRect> panel = run.Hud().ActivePopup();
    CheckDrawerPlace(run, *panel, drawer);
    GlassCheckNavigationHidden(run, "an open drawer");
    GlassCheckModalEdges(run, &GlassAuthoredButton(run, "PopupBackdrop").Object(), "The drawer backdrop");
    run.Require(!HasActiveButton(run, "NextGoalButton") && !HasActiveButton(run, "CollectAllOrdersButton"),
                "The focused drawer hides the next-goal prompt and duplicate wallet claim action.");
    // The paging arrows are looked up for the Orders drawer alone; the Upgrade drawer is not asked
    // for them.
    if (drawer == Drawer::Orders) {
        GlassCheckArrowGlyph(run, FindButton(run, "OrderPreviousPageButton"));
        GlassCheckArrowGlyph(run, FindButton(run, "OrderNextPageButton"));
    }
    for (const Button* button : panel->FindAll<Button>(Search::ActiveOnly)) {
        if (!button->IsEnabled()) continue;
        // Containment is tested against the panel, not the safe area, and with 2 pixels of slack
        // where the safe-area test has 1.
        run.Require(LiesWithin(GlassScreenRect(button->Object()), GlassScreenRect(*panel), 2),
                    button->Name() + " stays inside its compact drawer.");
    }
}

}  // namespace Quorvel::QA
