/*
 * Presses the shop's bottom buttons in turn and judges each page by the controls that are active
 * afterwards. PickRoom covers a single room and returns early when the market does not have it.
 * VisitOtherTabs goes through Locations, Options and Managers and closes the last popup.
 */
#include "QA/Menus/BottomTabs.h"

#include <fmt/core.h>

#include "QA/Driver/Click.h"
#include "QA/Driver/Queries.h"
#include "QA/Harness/ShopTables.h"
#include "QA/Harness/Waits.h"
#include "QA/Layout/LayerChecks.h"

namespace Quorvel::QA {

Step PickRoom(RuntimeSmoke& run, int room) {
    // The expected answer comes from the test's own helper, and the HUD must agree before the room
    // is skipped.
    if (!V017ExpectedRoomAvailable(run, room)) {
        run.Require(!run.Hud().IsVisualRoomAvailable(room),
                    "An unavailable regional room stays out of gameplay navigation.");
        co_return;
    }
    co_await Click(run, "BottomRoomsButton");
    run.Require(run.Hud().IsRoomPickerOpen() && IsFloorClear(run), "Rooms opens a clean room picker drawer.");
    co_await Click(run, fmt::format("RoomPicker{}Button", room));
    // Scene time bounds the wait at 2, and running out of it is no failure by itself; the check
    // after the loop decides by the room reached.
    const double giveUp = run.Scene().Time() + 2;
    while (run.Hud().IsRoomTransitioning() && run.Scene().Time() < giveUp) co_await Frame(run);
    run.Require(run.Hud().ActiveRoom() == room && !run.Hud().IsRoomPickerOpen() && IsFloorClear(run),
                fmt::format("The room picker reaches room {} and removes its transient drawer.", room));
}

Step VisitOtherTabs(RuntimeSmoke& run) {
    co_await Click(run, "BottomLocationsButton");
    CheckWorldMapScope(run);
    co_await Click(run, "MapBackButton");

    co_await Click(run, "BottomOptionsButton");
    run.Require(HasActiveButton(run, "SoundButton") && HasActiveButton(run, "CloseSettingsButton"),
                "Options opens the actual sound and save settings.");
    co_await Click(run, "CloseSettingsButton");

    co_await Click(run, "BottomManagersButton");
    // The missing Sound button shows that the settings page has gone and is not lying underneath.
    run.Require(HasActiveButton(run, "Manager0Button") && !HasActiveButton(run, "SoundButton"),
                "Managers replaces the previous settings controls.");
    co_await ClosePopup(run);
}

}  // namespace Quorvel::QA
