/*
 * Picks the navigation check that fits the active layout. The glass layout hands over to the
 * direct station flow, which brings its own fixture; the classic one tours the station cards on a
 * borrowed shop.
 */
#include "QA/Suites/V016Suite.h"

#include "QA/Driver/Click.h"
#include "QA/Driver/Queries.h"
#include "QA/Harness/FixtureShop.h"
#include "QA/Harness/ShopTables.h"
#include "QA/Harness/Waits.h"
#include "QA/Stations/StationCards.h"
#include "QA/Suites/GlassSuite.h"

namespace Quorvel::QA {

Step VerifyV016NavigationAndSelection(RuntimeSmoke& run) {
    if (UsesVuruvovGlassLayout(run)) {
        co_await VerifyVuruvovGlassDirectStationFlow(run);
        co_return;
    }
    run.Require(run.App().IsVerification(), "v0.16 navigation uses an isolated verification economy.");
    // Compared after the fixture's scope and one more frame, to show that the borrowed shop was
    // handed back.
    const auto original = run.App().SharedGame();
    {
        const FixtureShop shop(run);
        co_await ClosePopup(run);
        co_await shop.StartAtCounter(NewOpenEconomy());
        co_await VerifyStationCards(run);
    }
    co_await Frame(run);
    run.Require(run.App().SharedGame() == original,
                "v0.16 verification restores the original isolated economy for the remaining regression suite.");
}

}  // namespace Quorvel::QA
