/*
 * Plays the v0.17 checks on a fixture shop and then confirms that the app has its earlier economy
 * back. The fixture lives in an inner block, and the menu checks come first, since they compare
 * the whole state with a snapshot that later play would alter. The order, level and manager steps
 * follow in sequence on that shop.
 */
#include "QA/Suites/V017Suite.h"

#include <array>

#include "QA/Driver/Click.h"
#include "QA/Driver/Queries.h"
#include "QA/Harness/FixtureShop.h"
#include "QA/Harness/ShopTables.h"
#include "QA/Harness/StateChecks.h"
#include "QA/Harness/Waits.h"
#include "QA/Layout/LayoutChecks.h"
#include "QA/Layout/ModernInterface.h"
#include "QA/Layout/ResourceBar.h"
#include "QA/Locations/RegionalContent.h"
#include "QA/Managers/ManagerReadiness.h"
#include "QA/Menus/BottomTabs.h"
#include "QA/Orders/OrderDrawer.h"
#include "QA/Saves/LocalShopSaves.h"
#include "QA/Stations/LevelCaps.h"
#include "QA/Suites/GlassSuite.h"

namespace Quorvel::QA {
namespace {

using Core::Economy;

// Object names, looked up through FindButton, so they must match the names of the buttons in the
// scene.
constexpr std::array BottomTabs{"BottomRoomsButton", "BottomLocationsButton", "BottomOptionsButton",
                                "BottomManagersButton"};

// One snapshot serves both comparisons, so the layout checks and the capture must leave the state
// alone as well.
Step VerifyMenus(RuntimeSmoke& run) {
    const auto before = Snapshot(run.State());
    for (const char* tab : BottomTabs) V017CheckSafeControl(run, FindButton(run, tab));
    co_await VerifyResourceBar(run);
    co_await V017VerifyModernInterface(run);
    co_await VerifyVuruvovGlassLayout(run);
    co_await CaptureAndWait(run, "v017-resource-bar-and-bottom-tabs.png");

    // Visits each room before the first comparison, so a purchase caused by a room tab is told
    // apart from one caused by the bottom tabs.
    for (int room = 0; room < VisualRoomCount; ++room) co_await PickRoom(run, room);
    RequireUnchanged(run, before, "Room tabs preview every room without purchasing or progressing the shop.");
    co_await VisitOtherTabs(run);
    RequireUnchanged(run, before, "All four bottom destinations leave every game field unchanged.");
}

}  // namespace

// The isolation check comes before anything touches the shop, because the steps below replace and
// play the economy.
Step VerifyV017ProgressionAndMenus(RuntimeSmoke& run) {
    run.Require(run.App().IsVerification(), "v0.17 uses isolated state and cannot write a player's actual save.");
    co_await ClosePopup(run);
    // Taken before the fixture exists, as the reference for the last check.
    const auto original = run.App().SharedGame();
    {
        const FixtureShop shop(run);
        co_await shop.StartAtCounter(NewOpenEconomy());
        run.Require(Economy::MaxLevel == 300 && Economy::MaxCounterLevel == 500 && Economy::OrderSlotCount == 5,
                    "v0.17 uses the requested 300 production, 500 retail and five-order limits.");
        co_await VerifyMenus(run);
        co_await V017VerifyOrders(run);
        co_await V017VerifyLevelCaps(run);
        co_await V017VerifyManagerReadiness(run);
        co_await V017VerifyLocalShopSaves(run, shop);
        co_await V017VerifyRegionalContent(run, shop);
        co_await V017VerifyFullBufferRecovery(run, shop);
    }
    // The fixture has gone out of scope here; one frame passes before the economy is compared.
    co_await Frame(run);
    run.Require(run.App().SharedGame() == original,
                "v0.17 verification gives the original isolated economy back for the reset that follows.");
}

}  // namespace Quorvel::QA
