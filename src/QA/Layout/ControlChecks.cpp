/*
 * Tests a shop screen's shared controls by comparing what is shown, and what a click would hit,
 * with what the state calls for. The two room checks fetch the arrows through one lookup that
 * insists both are bound. The popup check depends on its order: record the state, find a spot the
 * popup panel leaves uncovered, ask what is frontmost there, click that, then compare.
 * Expectations go through RuntimeSmoke::Require, and later lines dereference what earlier ones
 * required.
 */
#include "QA/Layout/ControlChecks.h"

#include <fmt/core.h>

#include "Engine/Ui/Dispatch.h"
#include "Engine/Ui/Raycast.h"
#include "QA/Driver/Queries.h"
#include "QA/Harness/ShopTables.h"
#include "QA/Harness/StateChecks.h"
#include "UI/Layout/ShopRoomNavigation.h"
#include "UI/Layout/ShopVuruvovGlassLayout.h"
#include "UI/Shared/HudText.h"

namespace Quorvel::QA {
namespace {

const UI::ShopRoomNavigation& RequireArrows(RuntimeSmoke& run, std::string sentence) {
    const Handle<UI::ShopRoomNavigation> arrows = run.Hud().Object().Get<UI::ShopRoomNavigation>();
    // Callers dereference both buttons straight away, so a missing component or an unbound button
    // has to be reported here.
    run.Require(arrows && arrows->previousButton && arrows->nextButton, std::move(sentence));
    return *arrows;
}

/// The control's centre, or else a point just inside a corner, that the panel does not lie over.
std::optional<Vec2> FindExposedPoint(const UiRect& control, const UiRect& panel) {
    const Rect area = control.LocalRect();
    // The inset of two units keeps the corner probes off the control's border. A control spanning
    // -50 to 50 by -20 to 20 is tried at its centre, then at (-48, -18), (48, -18), (-48, 18) and
    // (48, 18).
    const Vec2 low = area.Min() + 2.0f;
    const Vec2 high = area.Max() - 2.0f;
    for (const Vec2 local : {area.Center(), low, Vec2(high.x, low.y), Vec2(low.x, high.y), high}) {
        if (const Vec2 point = control.LocalToScreen(local); !panel.ContainsScreenPoint(point)) return point;
    }
    return std::nullopt;
}

}  // namespace

void V016CheckRoomArrows(RuntimeSmoke& run) {
    const auto& arrows = RequireArrows(run, "The authored room navigation binds both directional buttons.");
    const UiRect& previous = arrows.previousButton->Object();
    const UiRect& next = arrows.nextButton->Object();
    const int active = PlaceInRoomOrder(run, run.Hud().ActiveRoom());
    // Places count from zero: with four available rooms, place 0 wants Next alone, place 3 wants
    // Previous alone, and places 1 and 2 want both.
    const bool hasPrevious = active > 0;
    const bool hasNext = active < std::ssize(V017AvailableRoomOrder(run)) - 1;
    run.Require(active >= 0 && previous.IsActiveInHierarchy() == hasPrevious && next.IsActiveInHierarchy() == hasNext,
                "Room arrows hide Previous at the main shop and Next at this market's last available room.");
    if (hasPrevious) run.Require(arrows.previousButton->IsInteractable(), "The visible previous-room arrow is usable.");
    if (hasNext) run.Require(arrows.nextButton->IsInteractable(), "The visible next-room arrow is usable.");

    // The loop takes the whole room order, because a room with no place in this market must have
    // no target, just like the active room. With the active room at place 2, places 0 and 1 expect
    // Previous and place 3 expects Next.
    for (const int room : V016RoomOrder) {
        const int place = PlaceInRoomOrder(run, room);
        const UiRect* expected = nullptr;
        if (place >= 0 && place != active) expected = place < active ? &previous : &next;
        run.Require(run.Hud().GetRoomNavigationTarget(room) == expected,
                    fmt::format("The room hint for {} points at its actual next directional step.", room));
    }
}

void GlassCheckNavigationHidden(RuntimeSmoke& run, std::string_view context) {
    if (!UsesVuruvovGlassLayout(run)) return;
    const auto& arrows = RequireArrows(run, fmt::format("Vuruvov navigation remains bound during {}.", context));
    run.Require(
        !arrows.previousButton->Object().IsActiveInHierarchy() && !arrows.nextButton->Object().IsActiveInHierarchy(),
        fmt::format("Screen-edge arrows are absent during {} and cannot receive taps.", context));
}

void CheckPopupBlocking(RuntimeSmoke& run, std::string_view button, std::string_view description, Covered covered) {
    const UI::ShopHud& hud = run.Hud();
    run.Require(hud.IsPopupOpen(), "A popup is open for background-input verification.");
    const auto before = Snapshot(run.State());
    const int room = hud.ActiveRoom();
    const int station = hud.SelectedStation();

    const UiRect& control =
        (covered == Covered::Hidden ? GlassAuthoredButton(run, button) : FindButton(run, button)).Object();
    if (covered == Covered::Hidden) {
        run.Require(!control.IsActiveInHierarchy(),
                    "Room arrows are hidden behind a modal while retaining their authored layout for pointer-blocking "
                    "verification.");
    }
    // A probe under the panel would test the panel instead of the backdrop, so a fixture whose
    // five points are all covered fails here.
    const std::optional<Vec2> exposed = FindExposedPoint(control, *hud.ActivePopup());
    run.Require(exposed.has_value(),
                fmt::format("The {} fixture has an exposed point behind the modal backdrop.", description));
    const Vec2 probe = exposed.value();
    const Handle<UiRect> hit = FrontmostHit(run.Scene(), probe);
    run.Require(hit && !hit->IsInside(control),
                fmt::format("The popup intercepts pointer input aimed at {} behind it.", description));

    // The click goes to the object found in front, at the same point, so the effects checked next
    // are those of whatever really takes the pointer.
    BubbleClick(*hit, probe);
    RequireUnchanged(run, before,
                     fmt::format("Clicking the popup backdrop over {} cannot change the economy.", description));
    run.Require(hud.ActiveRoom() == room && hud.SelectedStation() == station,
                fmt::format("The backdrop prevents clicks through to {}.", description));
    run.Require(!hud.IsPopupOpen(), "Clicking the exposed backdrop dismisses the popup.");
}

}  // namespace Quorvel::QA
