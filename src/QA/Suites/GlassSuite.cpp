/*
 * Drives the glass layout on a borrowed shop and compares the saved state with snapshots, so a
 * tap, drawer or room change that costs something is caught. One entry point opens stations in
 * turn and then takes the workshop and main-menu routes; the other walks the rooms and then
 * browses the upgrade and order drawers. The routes share the economy that FixtureShop installs,
 * and one closes the drawers it opened before the next begins. Both entry points let a frame pass
 * after the fixture's scope has ended.
 */
#include "QA/Suites/GlassSuite.h"

#include <fmt/core.h>

#include <array>

#include "QA/Driver/Click.h"
#include "QA/Driver/Navigation.h"
#include "QA/Driver/Queries.h"
#include "QA/Harness/FixtureShop.h"
#include "QA/Harness/ShopTables.h"
#include "QA/Harness/StateChecks.h"
#include "QA/Harness/Waits.h"
#include "QA/Layout/ControlChecks.h"
#include "QA/Layout/LayoutChecks.h"
#include "QA/Orders/OrderRewards.h"

namespace Quorvel::QA {
namespace {

constexpr std::array InspectedStations{0, 1, 4, 6, 7};
constexpr std::array UpgradeControls{"UpgradeButton", "Bulk0Button", "Bulk1Button", "Bulk2Button", "TapButton"};

// Takes the snapshot before the tap, so a purchase or speed-up caused by opening the drawer would
// show as a difference. It ends by pressing Back, which leaves the floor clear for the next
// station in the list.
Step InspectStation(RuntimeSmoke& run, int station) {
    const auto before = Snapshot(run.State());
    co_await OpenStation(run, station);
    run.Require(!run.Hud().IsStationSelectionOpen() && run.Hud().IsStationPopupOpen() &&
                    !HasActiveButton(run, "SelectedStationUpgradeButton"),
                fmt::format("Station {} opens one focused drawer without a redundant selection card.", station));
    RequireUnchanged(run, before, fmt::format("Inspecting station {} does not buy or accelerate anything.", station));
    // These two stations must still be locked in the economy the flow starts with: their drawer
    // opens like the others, but the unlock button has to stay disabled.
    if (station == 1 || station == 4) {
        run.Require(!IsInteractable(run, "UnlockButton"),
                    "The direct locked-station drawer preserves its prerequisite gate.");
    }
    co_await PressBack(run);
    run.Require(IsFloorClear(run), "Back closes the direct station drawer without revealing stale station details.");
}

Step VerifyWorkshopRoute(RuntimeSmoke& run) {
    run.State().gold = 100'000;
    run.Require(run.Game().UpgradeRoomProcessor(0, 9),
                "The direct workshop fixture earns its level-10 specialization through a real upgrade.");
    co_await RefreshAndWait(run);

    // Taken after the nine paid levels, so their cost and the new level belong to the baseline and
    // do not count as a change.
    auto expected = Snapshot(run.State());
    co_await OpenStation(run, 6);
    co_await Click(run, "WorkshopButton");
    run.Require(HasActiveButton(run, "Specialization1Button") && !HasActiveButton(run, "UpgradeButton"),
                "The crafting drawer exposes its real workshop choices without retaining upgrade controls.");
    RequireUnchanged(run, expected, "Opening workshop options is free and preserves every saved value.");
    // The expected state is edited by hand before the click. The comparison after it then proves
    // two things at once: the choice was stored as Speed, and no other saved field moved. Station
    // 6 corresponds to index 0 here, as it does for the room processor upgraded above.
    expected.workshops[0].specialization = Core::WorkshopSpecialization::Speed;
    co_await Click(run, "Specialization1Button");
    RequireUnchanged(run, expected, "The direct workshop route changes only its chosen specialization.");
    co_await ClosePopup(run);

    // Opened straight after a drawer that had a workshop action, to catch a button left active
    // from the previous station.
    co_await OpenStation(run, CounterStation);
    run.Require(!HasActiveButton(run, "WorkshopButton"),
                "The sales counter never inherits another room's workshop action.");
    co_await ClosePopup(run);
}

Step VerifyMenuRoute(RuntimeSmoke& run) {
    co_await Click(run, "MainMenuButton");
    run.Require(run.Hud().IsMainMenuOpen() && !run.Hud().IsPopupOpen(),
                "The Options menu route returns to the separate main menu cleanly.");
    co_await Click(run, "MainMenuPlayButton");
    run.Require(IsFloorClear(run), "Returning from the main menu does not resurrect the previous drawer.");
}

// Goes through the room order forwards and then backwards, testing the outward arrow at both ends.
// The first loop must finish in the last room, because the check for wrapping to the shop starts
// from there; the reverse loop likewise ends where the check for wrapping to crystals begins.
Step WalkEdgeArrows(RuntimeSmoke& run) {
    run.Require(V017AvailableRoomOrder(run).size() == 6,
                "The edge-arrow fixture exposes all six real room destinations.");
    for (const int room : V016RoomOrder) {
        co_await SwitchRoom(run, room);
        V016CheckRoomArrows(run);
        GlassCheckScreenEdges(run);
    }
    co_await RequireEndOfRooms(run, +1, V016RoomOrder.back(), "The final room's edge arrow cannot wrap to the shop.");

    for (auto room = V016RoomOrder.rbegin(); room != V016RoomOrder.rend(); ++room) {
        co_await SwitchRoom(run, *room);
        GlassCheckScreenEdges(run);
    }
    co_await RequireEndOfRooms(run, -1, ShopRoom, "The first room's edge arrow cannot wrap to crystals.");
}

// The capture name is taken by value, so the coroutine's frame owns it and it stays valid across
// the waits before the picture is taken.
Step ViewOrderPage(RuntimeSmoke& run, int page, std::string capture) {
    co_await GoToOrderPage(run, page);
    GlassCheckDrawer(run, Drawer::Orders);
    GlassCheckOrderRewards(run);
    co_await CaptureAndWait(run, capture);
}

Step BrowseDrawers(RuntimeSmoke& run) {
    co_await OpenStation(run, CounterStation);
    GlassCheckDrawer(run, Drawer::Upgrade);
    for (const char* control : UpgradeControls) V017CheckSafeControl(run, FindButton(run, control));
    co_await CaptureAndWait(run, "vuruvov-glass-upgrade.png");
    co_await ClosePopup(run);

    co_await OpenPanel(run, "OrdersButton");
    co_await ViewOrderPage(run, 0, "vuruvov-glass-orders.png");
    co_await ViewOrderPage(run, 1, "vuruvov-glass-orders-page-two.png");
    co_await ClosePopup(run);
}

Core::Economy NewEconomyWithEveryRoom() {
    Core::Economy game = NewOpenEconomy();
    // Passing the current size to assign sets all entries to true and keeps the list's length. The
    // reference points into the local economy and is not used once that has been returned.
    std::vector<bool>& access = game.State().retainedRoomAccess;
    access.assign(access.size(), true);
    return game;
}

}  // namespace

Step VerifyVuruvovGlassDirectStationFlow(RuntimeSmoke& run) {
    run.Require(run.App().IsVerification(), "Direct station inspection uses only the isolated verification shop.");
    {
        // The inner block decides when the fixture ends: its destructor runs at the closing brace,
        // before the Frame below.
        const FixtureShop shop(run);
        co_await ClosePopup(run);
        co_await shop.StartAtCounter(NewOpenEconomy());
        for (const int station : InspectedStations) co_await InspectStation(run, station);
        co_await VerifyWorkshopRoute(run);
        co_await VerifyMenuRoute(run);
    }
    co_await Frame(run);
}

Step VerifyVuruvovGlassLayout(RuntimeSmoke& run) {
    if (!UsesVuruvovGlassLayout(run)) co_return;
    run.Require(run.App().IsVerification(), "Vuruvov Glass checks operate only on an isolated verification session.");
    {
        const FixtureShop shop(run);
        co_await shop.StartAtCounter(NewEconomyWithEveryRoom());
        // Taken once the fixture shop is in place, so installing it is not counted. The same
        // snapshot serves both comparisons below, which means that walking and browsing together
        // must leave the state as it was.
        const auto before = Snapshot(run.State());
        co_await WalkEdgeArrows(run);
        RequireUnchanged(run, before,
                         "Both complete edge-arrow routes preserve gold, production, inventory, orders and every other "
                         "saved field.");
        co_await CaptureAndWait(run, "vuruvov-glass-shop.png");

        co_await BrowseDrawers(run);
        RequireUnchanged(run, before,
                         "Browsing compact upgrades and both order pages spends nothing and advances no work.");
        run.Require(Core::Economy::MaxCounterLevel == 500 && Core::Economy::MaxLevel == 300,
                    "The visual refresh preserves the 500 counter and 300 production caps.");
    }
    co_await Frame(run);
}

}  // namespace Quorvel::QA
