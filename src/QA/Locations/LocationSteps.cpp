/*
 * Drives the world map through the HUD and compares the saved state before and after each step.
 * Two entry points only look at the map: they take a snapshot, open, preview and close, then
 * require the same state. The third plays the game for real: it funds the home shop, then for each
 * further market earns the gates in the current one, tries not to travel, travels, and checks the
 * new shop. Snapshots are passed from helper to helper, so the order matters: each must be taken
 * before the action it judges.
 */
#include "QA/Locations/LocationSteps.h"

#include <fmt/core.h>

#include <numeric>

#include "QA/Driver/Click.h"
#include "QA/Driver/Navigation.h"
#include "QA/Driver/Queries.h"
#include "QA/Harness/ShopTables.h"
#include "QA/Harness/StateChecks.h"
#include "QA/Harness/Waits.h"
#include "QA/Layout/LayerChecks.h"

namespace Quorvel::QA {
namespace {

using Core::Economy;
using Core::SaveState;

// VerifyMapOverTour requires each of these to be inactive while the tutorial runs, which is why it
// opens the map by a direct call.
constexpr const char* DockButtons[] = {"BottomRoomsButton", "BottomLocationsButton", "BottomOptionsButton",
                                       "BottomManagersButton"};
// A target level, not a number of levels to buy: from level 1 RaiseCounter buys 49, from level 50
// or above nothing.
constexpr int HomeCounterLevel = 50;
/// Producers and teams at this level make a market's required sales well within the bounds below.
constexpr int WorkingLevel = 25;

// Both halves are needed. The main menu stays open underneath a map opened from the title, so the
// menu flag alone would be true with the map still showing.
bool IsBackOnMenu(const RuntimeSmoke& run) {
    return !run.Hud().IsWorldMapOpen() && run.Hud().IsMainMenuOpen();
}

// Speaks for the destination selected last, so call it after SelectDestination with the map open.
bool OffersTravel(const RuntimeSmoke& run) {
    return IsInteractable(run, "MapTravelButton");
}

// The map must be open already. The index goes straight into the button name: location 3 clicks
// "Location3Button".
Step SelectDestination(RuntimeSmoke& run, int location) {
    co_await Click(run, fmt::format("Location{}Button", location));
}

// The first click just opens the confirmation, which can still be cancelled, so the expected save
// outcome belongs to the second click. Needs the map open with a destination selected.
Step Travel(RuntimeSmoke& run, SaveOutcome save = SaveOutcome::Succeeds) {
    co_await Click(run, "MapTravelButton");
    co_await Click(run, "ConfirmActionButton", save);
}

// Each of these three buys the levels that are missing, and records its sentence only if there were any.

void RaiseCounter(RuntimeSmoke& run, int level, std::string sentence) {
    // Zero or a negative number means that the level is already reached; then nothing is bought
    // and no requirement is recorded.
    const int missing = level - run.State().counter.level;
    if (missing > 0) run.Require(run.Game().UpgradeCounter(missing), std::move(sentence));
}

void RaiseProducer(RuntimeSmoke& run, int recipe, std::string sentence) {
    // A recipe at level 1 buys 24 levels here to reach 25.
    const int missing = WorkingLevel - run.State().recipes[recipe].level;
    if (missing > 0) run.Require(run.Game().UpgradeProducer(recipe, missing), std::move(sentence));
}

void RaiseWorkshop(RuntimeSmoke& run, int room, std::string sentence) {
    // Workshops are indexed by room, not by recipe; one raise serves all the recipes crafted in
    // that room.
    const int missing = WorkingLevel - run.State().roomProcessors[room].level;
    if (missing > 0) run.Require(run.Game().UpgradeRoomProcessor(room, missing), std::move(sentence));
}

// Asks both the button and the rules: the travel button must be dead and a direct UnlockLocation
// must be refused too. The refusal is also covered by the closing comparison with the earlier
// snapshot.
Step PreviewLockedDestination(RuntimeSmoke& run, const SaveState& before) {
    co_await Click(run, "BottomLocationsButton");
    CheckWorldMapScope(run);
    co_await SelectDestination(run, 3);
    run.Require(!OffersTravel(run) && !run.Game().UnlockLocation(3),
                "Skyglass cannot bypass the intervening market unlocks.");
    co_await Click(run, "MapBackButton");
    // The opposite of IsBackOnMenu: this map was opened from the shop's dock, so the main menu
    // must stay closed when it shuts.
    run.Require(!run.Hud().IsMainMenuOpen() && !run.Hud().IsWorldMapOpen(),
                "The shop's map returns to the playing shop.");
    RequireUnchanged(run, before, "Locked destination previews do not alter established production or progress.");
}

void FundHomeShop(RuntimeSmoke& run) {
    // The gold is set directly, the upgrades below are bought. CheckArrival requires the balance
    // to carry over on travel less the unlock cost, so this sum also pays for the later markets.
    run.State().gold = 1e15;
    RaiseCounter(run, HomeCounterLevel,
                 "The regional fixture purchases counter level fifty through its real upgrade method.");
    for (int recipe = 0; recipe < Economy::RecipeCount; ++recipe) {
        // A locked recipe has no producer to raise, and a failed purchase would count as a failed
        // requirement, so it is skipped.
        if (!run.State().recipes[recipe].unlocked) continue;
        RaiseProducer(run, recipe,
                      fmt::format("The regional fixture buys actual producer capacity for recipe {}.", recipe));
    }
    for (int room = 0; room < Economy::RoomCount; ++room) {
        // Closed rooms are passed over for the same reason as locked recipes.
        if (!run.Game().IsRoomOpen(room)) continue;
        RaiseWorkshop(run, room, fmt::format("The regional fixture buys actual workshop capacity for room {}.", room));
    }
}

/// Plays the shop of the location before this one until the way on is open.
Step EarnPassage(RuntimeSmoke& run, int location) {
    // The gates are those of the destination, while the sales they ask for are counted at the
    // market before it. The location must therefore be at least 1.
    const Core::LocationDefinition& gates = Economy::LocationDefinitions[location];
    // Raises only what is missing. Home is already at counter level 50, so it buys more only for a
    // higher gate; a later market starts at level 1 and buys all but one of the levels.
    RaiseCounter(run, gates.requiredCounterLevel, "The current market buys its own required counter capacity.");
    RaiseProducer(run, 0, "The current market buys its own ingredient capacity.");
    RaiseWorkshop(run, 0, "The current market buys its own crafting capacity.");

    // Both lambdas read the live state on each call, so the loop sees what a tick or a collected
    // order has changed.
    const auto lacksSales = [&] { return run.State().locationSales[location - 1] < gates.requiredPreviousSales; };
    const auto lacksOrders = [&] { return run.State().completedOrders < gates.requiredOrders; };
    // The cap keeps a shop that never sells from looping for ever: 600 rounds of 60 seconds are
    // ten hours of game time.
    for (int round = 0; round < 600 && (lacksSales() || lacksOrders()); ++round) {
        run.Game().Tick(60);
        // Orders are collected through the panel only while their gate is still short and one is
        // ready. Otherwise the round ends here and the loop goes on ticking.
        if (!lacksOrders() || run.Game().ReadyOrderCount() == 0) continue;
        co_await OpenPanel(run, "OrdersButton");
        co_await Click(run, "OrderCollectAllButton");
        co_await ClosePopup(run);
    }
    // The loop also ends when its rounds run out, so the gates are asked again here instead of
    // being taken as met.
    run.Require(
        !lacksSales() && run.Game().CanUnlockLocation(location),
        fmt::format("Actual goods sold at the previous market satisfy destination {} progression gates.", location));
}

// Leaves the map open with the destination selected; AbandonTravel and Travel both start from
// there.
Step ShowOffer(RuntimeSmoke& run, int location) {
    co_await Click(run, "BottomLocationsButton");
    co_await SelectDestination(run, location);
    CheckWorldMapScope(run);
    run.Require(VisibleTextIncludes(run, run.Game().ProductName(0, location)),
                fmt::format("Destination {} displays its distinct local merchandise.", location));
    // The price is compared as text formatted by UI::Number, so a change in that format moves both
    // sides together.
    run.Require(
        GlassButtonTextIncludes(run, "MapTravelButton", UI::Number(Economy::LocationDefinitions[location].unlockCost)),
        "The destination action displays its exact unlock cost.");
    if (location == 1) co_await CaptureAndWait(run, "world-map-ready.png");
}

/// Every way of not travelling after all.
Step AbandonTravel(RuntimeSmoke& run, int location, const SaveState& before) {
    // One snapshot serves all the ways out, because none of them may change the state. Each must
    // also leave the map open, or the next click on the travel button would find nothing.
    co_await Click(run, "MapTravelButton");
    co_await Click(run, "CancelActionButton");
    run.Require(run.Hud().IsWorldMapOpen(), "Canceling travel returns to the selected map destination.");
    RequireUnchanged(run, before, "Canceled travel cannot unlock a destination, spend gold or alter lots.");
    // The back button is tried on the first destination alone; cancelling and the failed save are
    // tried on each.
    if (location == 1) {
        co_await Click(run, "MapTravelButton");
        co_await PressBack(run);
        run.Require(run.Hud().IsWorldMapOpen() && !run.Hud().IsPopupOpen(),
                    "Escape dismisses travel confirmation before the map itself.");
        RequireUnchanged(run, before, "Escape from travel confirmation preserves all regional and business data.");
    }
    // The confirmation is now accepted but the save fails, so the unlock and the charge have to be
    // rolled back. FailNextVerificationSave must also read false again before MoveOnTo travels in
    // earnest.
    co_await Travel(run, SaveOutcome::Fails);
    run.Require(run.Hud().IsWorldMapOpen() && !run.App().FailNextVerificationSave(),
                "A failed travel save leaves the map open for a retry.");
    RequireUnchanged(
        run, before,
        "Failed travel persistence restores the exact fractional balance, entire shop and destination ownership.");
}

// The snapshot dates from before the offer was shown. Since the abandoned attempts had to change
// nothing, one unlock cost must explain the whole difference in gold.
void CheckArrival(RuntimeSmoke& run, int location, const SaveState& before) {
    Economy& game = run.Game();
    const SaveState& state = game.State();
    run.Require(!run.Hud().IsWorldMapOpen() && state.activeLocation == location,
                fmt::format("Confirmed travel enters destination {} and returns to its shop.", location));
    // Compared exactly, without a tolerance, so this has to run before anything ticks the new shop
    // and earns gold.
    const bool chargedOnce = state.gold == before.gold - Economy::LocationDefinitions[location].unlockCost &&
                             state.gems == before.gems && state.essence == before.essence;
    // Going home with level 50 and arriving with level 1 shows that the new shop did not inherit
    // the upgrades.
    const bool starterShop = game.CountUnlocked() == 1 && state.counter.level == 1 && state.recipes[0].level == 1 &&
                             state.roomProcessors[0].level == 1;
    run.Require(chargedOnce && starterShop,
                "Unlock-and-travel charges exactly once and opens an independent starter shop without copying home "
                "upgrades or inventory.");
    // The active shop lives in the state itself and is not parked as well. After travelling from 1
    // to 2, shop 1 is stored and shop 2 is not.
    run.Require(game.HasStoredLocationShop(location - 1) && !game.HasStoredLocationShop(location),
                "The previous shop is parked once; the current shop has one authoritative operational state.");

    // A copy is needed because `state` refers to the live state; comparing that with itself would
    // pass whatever the call had done.
    const auto arrived = Snapshot(state);
    run.Require(!game.UnlockLocation(location), "An owned destination cannot charge its unlock cost again.");
    RequireUnchanged(run, arrived, "Rejected repeat destination unlock leaves every saved field unchanged.");
}

void CheckLocalSales(RuntimeSmoke& run, int location) {
    const SaveState& state = run.State();
    // Copied by value before ticking, while `state` stays live, so the condition below compares
    // old figures with current ones.
    const int sales = state.locationSales[location];
    const double earnings = state.locationEarnings[location];
    const bool sold = TickUntil(run, 30, 120, [&] { return state.locationSales[location] > sales; });
    run.Require(
        sold && state.locationEarnings[location] > earnings,
        fmt::format("New regional goods actually craft, ship and sell for recorded local income at destination {}.",
                    location));
    // The markets' counts must add up to the total: 120 sold at home and 3 here make 123. A sale
    // booked twice or to no market breaks the sum.
    run.Require(std::accumulate(state.locationSales.begin(), state.locationSales.end(), 0) == state.totalSold,
                "Every actual sale belongs to exactly one origin market after travel.");
}

// The order is fixed. The snapshot comes before the offer, and CheckArrival comes before
// CheckLocalSales, whose ticks earn gold and would spoil the exact comparison of balances.
Step MoveOnTo(RuntimeSmoke& run, int location) {
    const auto before = Snapshot(run.State());
    co_await ShowOffer(run, location);
    co_await AbandonTravel(run, location, before);
    co_await Travel(run);
    CheckArrival(run, location, before);
    CheckLocalSales(run, location);

    // ProductName without a location is that of the active market, whereas ShowOffer had to name
    // the destination it was previewing.
    co_await OpenStation(run, 0);
    run.Require(VisibleTextIncludes(run, run.Game().ProductName(0)),
                "The production popup uses the current destination's merchandise name.");
    co_await ClosePopup(run);
    co_await SwitchRoom(run, ShopRoom);
    co_await CaptureAndWait(run, fmt::format("location-{}-shop.png", location));
}

// Uses two snapshots: `before` for what travels with the player, such as currency and sales
// history, and `homeAsLeft` for the shop that stood parked while the other markets were ticked.
Step ReturnHome(RuntimeSmoke& run, const SaveState& homeAsLeft) {
    const auto before = Snapshot(run.State());
    co_await Click(run, "BottomLocationsButton");
    co_await SelectDestination(run, 0);
    run.Require(GlassButtonTextIncludes(run, "MapTravelButton", "FREE"),
                "Returning to an owned market is explicitly free.");
    co_await CaptureAndWait(run, "world-map-unlocked.png");
    co_await Travel(run);

    const SaveState& state = run.State();
    // Difference yields something false when the two lists agree, hence the negations.
    run.Require(state.gold == before.gold && state.gems == before.gems && state.essence == before.essence &&
                    !Difference(before.locationSales, state.locationSales, "sales") &&
                    !Difference(before.locationEarnings, state.locationEarnings, "earnings"),
                "Free return travel preserves all currency and regional sales history.");
    V017RequireLocalShop(
        run, homeAsLeft, state,
        "Returning to Vazizezav restores every local upgrade, recipe, workshop, order and in-flight lot.");
    RequireJsonRestore(run, "All five distinct shops survive JSON serialization with no duplicate active snapshot.");
}

}  // namespace

Step VerifyFreshWorldMap(RuntimeSmoke& run) {
    const auto before = Snapshot(run.State());
    co_await Click(run, "MainMenuWorldMapButton");
    CheckWorldMapScope(run);
    run.Require(run.Hud().IsMainMenuOpen(), "Opening the map from the title retains its main-menu return origin.");
    // Starts at 0 on purpose: while the shop is closed, even the home market must offer no travel.
    for (int location = 0; location < Economy::LocationCount; ++location) {
        co_await SelectDestination(run, location);
        run.Require(!OffersTravel(run),
                    fmt::format("The closed starting shop cannot travel to destination {}.", location));
        run.Require(VisibleTextIncludes(run, run.Game().ProductName(0, location)),
                    fmt::format("The map previews destination {} merchandise before it is unlocked.", location));
    }
    co_await CaptureAndWait(run, "world-map-locked.png");
    co_await Click(run, "MapBackButton");
    run.Require(IsBackOnMenu(run), "Map Back returns a fresh player to the title screen.");
    RequireUnchanged(run, before, "Previewing every locked destination leaves the entire closed shop unchanged.");

    // Opens the map a second time because the first visit was closed by its own button; this one
    // is closed by the back key and must end in the same place.
    co_await Click(run, "MainMenuWorldMapButton");
    co_await PressBack(run);
    run.Require(IsBackOnMenu(run), "Escape closes the title's map without entering the shop.");
    RequireUnchanged(run, before, "Escape from the map preserves the closed-tour state.");
}

// Runs on a first tour or a replay, and expects a lesson with its Next button to be showing.
Step VerifyMapOverTour(RuntimeSmoke& run) {
    const auto before = Snapshot(run.State());
    for (const char* name : DockButtons) {
        run.Require(!HasActiveButton(run, name),
                    fmt::format("The guided tutorial hides the unrelated {} destination.", name));
    }
    // The dock is hidden during the tour, so the HUD is called directly and a frame is awaited
    // before the screen is read.
    run.Hud().OpenWorldMap();
    co_await Frame(run);
    CheckWorldMapScope(run);
    run.Require(!HasActiveTourControl(run),
                "Opening the world map hides every tutorial control during the first tour or a replay.");
    // A replay runs with the shop open already, so the picture is taken only on the first tour.
    if (!run.Game().IsShopOpen()) co_await CaptureAndWait(run, "world-map-tour.png");

    co_await Click(run, "MapBackButton");
    run.Require(HasActiveButton(run, "NextTutorialButton") && !run.Hud().IsWorldMapOpen(),
                "Closing the map restores the current tour lesson and its Next action.");
    RequireUnchanged(run, before,
                     "Previewing the map during a tour leaves progression and the opening gate unchanged.");
}

// Expects home to be active and market 1 locked. Popups are closed first, since the steps begin by
// clicking the dock.
Step VerifyLocations(RuntimeSmoke& run) {
    co_await ClosePopup(run);
    // Kept on the run, and taken before FundHomeShop, so it holds the state without the granted
    // gold and upgrades.
    run.preRegionState = Snapshot(run.State());
    run.Require(
        run.State().activeLocation == 0 && run.Game().IsLocationUnlocked(0) && !run.Game().IsLocationUnlocked(1),
        "The full home-shop regression begins with only Vazizezav unlocked.");
    co_await PreviewLockedDestination(run, *run.preRegionState);
    FundHomeShop(run);

    SaveState homeAsLeft;
    for (int location = 1; location < Economy::LocationCount; ++location) {
        co_await EarnPassage(run, location);
        // Taken after home has earned the passage and before leaving it. Earlier it would miss
        // what EarnPassage bought and sold; later the active shop would be another one.
        if (location == 1) homeAsLeft = Snapshot(run.State());
        co_await MoveOnTo(run, location);
    }
    co_await ReturnHome(run, homeAsLeft);
}

}  // namespace Quorvel::QA
