/*
 * Moves through the shop by pressing its arrows and buttons, and checks that walking between rooms
 * and looking at stations leaves the saved state alone. OpenStation builds on the other steps: it
 * closes a popup, dismisses a station card, walks to the room and only then presses the station.
 * The room, manager and order steps press an arrow repeatedly and ask the HUD which place was
 * reached. RequireEndOfRooms instead calls the HUD directly, to ask for a move that must be
 * refused.
 */
#include "QA/Driver/Navigation.h"

#include <fmt/core.h>

#include <algorithm>

#include "Presentation/PixelWorkshop.h"
#include "QA/Driver/Click.h"
#include "QA/Driver/Queries.h"
#include "QA/Harness/ShopTables.h"
#include "QA/Harness/StateChecks.h"
#include "QA/Harness/Waits.h"

namespace Quorvel::QA {
namespace {

struct FormerShortcut {
    std::string_view button;
    // A plain C string converts implicitly to the std::string that Click takes, which a
    // string_view would not.
    const char* optionsEntry;
};

constexpr FormerShortcut FormerShortcuts[] = {
    {"GoalsButton", "OptionsGoalsButton"},
    {"QuickRecipesButton", "OptionsRecipesButton"},
    {"HelpButton", "OptionsHelpButton"},
};

Step DismissStationCard(RuntimeSmoke& run) {
    const auto before = Snapshot(run.State());
    co_await Click(run, "DismissStationSelectionButton");
    run.Require(
        !run.Hud().IsStationSelectionOpen(),
        "The existing station card closes through its actual dismiss action before another station is selected.");
    RequireUnchanged(run, before, "Dismissing station details preserves all saved economy and work progress.");
}

void CheckOrderSlot(RuntimeSmoke& run, int slot, int page) {
    // Taken from the authored tree, because a claim button on the other page is inactive and
    // FindButton would throw.
    const Button& claim = OrderClaimButton(run, slot);
    // Integer division gives the page: with three orders to a page, slots 0 to 2 would fall on
    // page 0 and slot 3 on page 1.
    const bool onPage = slot / OrdersPerPage == page;
    run.Require(claim.Object().Parent()->IsActiveInHierarchy() == onPage,
                fmt::format("Order {} is visible only on its own page.", slot + 1));
    // In the glass layout the button also needs an order that can be claimed. Otherwise being on
    // the page is enough.
    const bool offered = onPage && (!UsesVuruvovGlassLayout(run) || run.Game().CanClaimOrder(slot));
    run.Require(HasActiveButton(run, claim.Name()) == offered,
                fmt::format("Order {} exposes its claim action only when this layout permits it.", slot + 1));
}

}  // namespace

Step OpenPanel(RuntimeSmoke& run, std::string button) {
    co_await ClosePopup(run);
    const auto* shortcut = std::ranges::find(FormerShortcuts, button, &FormerShortcut::button);
    if (shortcut == std::end(FormerShortcuts)) {
        co_await Click(run, button);
    } else {
        run.Require(!HasActiveButton(run, button),
                    fmt::format("The former {} shortcut stays tucked away from the shop floor.", button));
        co_await Click(run, "BottomOptionsButton");
        co_await Click(run, shortcut->optionsEntry);
    }
    run.Require(run.Hud().IsPopupOpen(), button + " opens its requested popup.");
}

Step OpenStation(RuntimeSmoke& run, int station) {
    const int room = Presentation::PixelWorkshop::RoomForStation(station);
    co_await ClosePopup(run);
    if (run.Hud().IsStationSelectionOpen()) co_await DismissStationCard(run);
    co_await SwitchRoom(run, room);

    const auto before = Snapshot(run.State());
    co_await Click(run, fmt::format("Station{}Button", station));
    const UI::ShopHud& hud = run.Hud();
    // The glass layout opens the upgrade popup with a single press, while the other layout shows a
    // card first and needs a second press. Both must pass the same popup check at the end.
    if (UsesVuruvovGlassLayout(run)) {
        RequireUnchanged(
            run, before,
            fmt::format("Opening station {} directly changes no gold, level or production state.", station));
    } else {
        run.Require(hud.IsStationSelectionOpen() && !hud.IsPopupOpen() && hud.SelectedStation() == station,
                    fmt::format("Station {} first opens compact details without an upgrade drawer.", station));
        co_await Click(run, "SelectedStationUpgradeButton");
    }
    run.Require(
        hud.IsPopupOpen() && hud.IsStationPopupOpen() && hud.SelectedStation() == station && hud.ActiveRoom() == room,
        fmt::format("Station {} opens its own correctly bound upgrade popup.", station));
}

Step SwitchRoom(RuntimeSmoke& run, int room) {
    run.Require(!run.Hud().IsPopupOpen(), "Room navigation begins with the popup closed.");
    const auto before = Snapshot(run.State());
    // The order is read once and used for the whole walk. Places are indexes into it, not room
    // numbers, since an unavailable room has no place.
    const std::vector<int> order = V017AvailableRoomOrder(run);
    const int target = PlaceInRoomOrder(run, room);
    run.Require(target >= 0, "The requested visual room is available in this market's navigation order.");
    int current = PlaceInRoomOrder(run, run.Hud().ActiveRoom());
    run.Require(current >= 0, "The current visual room is available in this market's navigation order.");

    // From place 1 to place 3 the next arrow is pressed twice, with a check at place 2 and again
    // at 3. If the room is already showing, no arrow is pressed and the final checks still run.
    const int direction = current < target ? 1 : -1;
    const std::string arrow = direction > 0 ? "NextRoomButton" : "PreviousRoomButton";
    while (current != target) {
        co_await Click(run, arrow);
        current += direction;
        co_await WaitForRoomTransition(run);
        run.Require(run.Hud().ActiveRoom() == order[current],
                    "The room arrow advances exactly one room without wrapping.");
        RequireUnchanged(run, before, "An arrow transition preserves all economic and saved progression.");
    }
    co_await WaitForRoomTransition(run);
    run.Require(run.Hud().ActiveRoom() == room,
                fmt::format("Room {} is selected through its actual directional navigation controls.", room));
    RequireUnchanged(run, before,
                     fmt::format("Switching to room {} preserves all economic and saved progression.", room));
}

Step RequireEndOfRooms(RuntimeSmoke& run, int direction, int room, std::string sentence) {
    run.Hud().NavigateRoom(direction);
    co_await Frame(run);
    run.Require(run.Hud().ActiveRoom() == room && !run.Hud().IsRoomTransitioning(), std::move(sentence));
}

Step GoToManagerPage(RuntimeSmoke& run, int page) {
    // The page is read again on each pass, so the arrow can turn round if a press goes too far.
    // The limit of ten turns a stuck arrow into a failed check instead of an endless loop.
    for (int clicks = 0; clicks < 10 && run.Hud().ManagerPage() != page; ++clicks) {
        const std::string arrow = run.Hud().ManagerPage() < page ? "ManagerNextButton" : "ManagerPreviousButton";
        co_await Click(run, arrow);
    }
    run.Require(run.Hud().ManagerPage() == page,
                fmt::format("Manager page {} is reached through its real pagination controls.", page));
    run.Require(FindButton(run, "ManagerPreviousButton").IsInteractable() == (page > 0) &&
                    FindButton(run, "ManagerNextButton").IsInteractable() == (page <= 3),
                "Manager pagination disables navigation beyond the first and last pages.");
    // Goes through the whole roster, so cards of other pages must be inactive as well: with two
    // cards to a page, manager 5 may be active only on page 2.
    for (int manager = 0; manager < Core::Economy::ManagerCount; ++manager) {
        run.Require(
            HasActiveButton(run, fmt::format("Manager{}Button", manager)) == (manager / ManagersPerPage == page),
            fmt::format("Only the two manager cards on the selected roster page receive UI input (manager {}).",
                        manager));
    }
}

Step GoToOrderPage(RuntimeSmoke& run, int page) {
    run.Require(page == 0 || page == 1, "Order navigation requests one of the two real pages.");
    co_await RefreshAndWait(run);
    // Pages 0 and 1 are one press apart, so two presses are a bound and not an expectation.
    for (int clicks = 0; clicks < 2 && run.Hud().OrderPage() != page; ++clicks) {
        const std::string arrow = run.Hud().OrderPage() < page ? "OrderNextPageButton" : "OrderPreviousPageButton";
        co_await Click(run, arrow);
    }
    run.Require(run.Hud().OrderPage() == page, fmt::format("The actual order arrow reaches page {}.", page + 1));
    for (int slot = 0; slot < Core::Economy::OrderSlotCount; ++slot) CheckOrderSlot(run, slot, page);
}

}  // namespace Quorvel::QA
