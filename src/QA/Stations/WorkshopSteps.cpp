/*
 * Checks that workshop modes, the rare recipe and research affect later work while goods already
 * made keep their terms. Choices are made by clicking, then the live state is compared with a
 * snapshot in which only the chosen field was edited. The steps share one shop and one open panel,
 * so the mode, recipe and stock left by one step are the starting point of the next. The last
 * price check advances the economy directly and works out the exact time to the next sale.
 */
#include "QA/Stations/WorkshopSteps.h"

#include <fmt/core.h>

#include <array>

#include "QA/Driver/Click.h"
#include "QA/Driver/Navigation.h"
#include "QA/Driver/Queries.h"
#include "QA/Harness/ShopTables.h"
#include "QA/Harness/StateChecks.h"
#include "QA/Harness/Waits.h"

namespace Quorvel::QA {
namespace {

using Core::Economy;
using Core::SaveState;
using Core::WorkshopSpecialization;

// Index 1 is the same number that CanSpecialize takes for this team; the potion team is index 0
// throughout.
constexpr int ScrollTeamStation = CraftStationIds[1];
/// Crafting capacity against the standard mode, by `WorkshopSpecialization`.
constexpr std::array CapacityFactors{1.0, 1.5, 0.75, 1.6};

// The mode number serves as both the enum value and the number in the button's name, so the two
// must stay aligned. The sentence is taken by value so that the coroutine owns its text while it
// waits for the click.
Step ChooseSpecialization(RuntimeSmoke& run, int mode, std::string sentence) {
    SaveState expected = Snapshot(run.State());
    expected.workshops[0].specialization = static_cast<WorkshopSpecialization>(mode);
    co_await Click(run, fmt::format("Specialization{}Button", mode));
    RequireSameState(run, expected, run.State(), sentence);
}

// Works like ChooseSpecialization: any field other than the recipe flag that moves between the
// snapshot and the comparison fails the check.
Step ChooseRecipe(RuntimeSmoke& run, bool rare, std::string sentence) {
    SaveState expected = Snapshot(run.State());
    expected.workshops[0].rareRecipeSelected = rare;
    const char* button = rare ? "RareRecipeButton" : "NormalRecipeButton";
    co_await Click(run, button);
    RequireSameState(run, expected, run.State(), sentence);
}

Step VerifySpecializations(RuntimeSmoke& run) {
    co_await OpenStation(run, ScrollTeamStation);
    co_await Click(run, "WorkshopButton");
    run.Require(!run.Game().CanSpecialize(1) && !IsInteractable(run, "Specialization1Button"),
                "A level-two scroll team cannot specialize before crafting level ten.");
    co_await OpenStation(run, PotionTeamStation);
    co_await Click(run, "WorkshopButton");
    run.Require(run.Game().CanSpecialize(0), "The upgraded potion team can choose a specialization.");

    // Read before any mode is chosen, since each factor is relative to the standard mode and not
    // to the previous one. With a standard rate of 2, the three modes must give 3, 1.5 and 3.2.
    const double standardRate = run.Game().ProcessingRate(0);
    // Mode 0 is the standard baseline, so the loop starts at 1. It leaves mode 3 selected for the
    // rare recipe step.
    for (int mode = 1; mode < std::ssize(CapacityFactors); ++mode) {
        co_await ChooseSpecialization(
            run, mode,
            fmt::format(
                "Specialization {} changes only the free workshop choice and preserves every existing lot and job.",
                mode));
        run.Require(Near(run.Game().ProcessingRate(0), standardRate * CapacityFactors[mode]),
                    fmt::format("Specialization {} changes future crafting capacity by its advertised factor.", mode));
    }
}

// Needs three collected orders from earlier in the run and the potion workshop panel still open
// from the previous step.
Step VerifyRareRecipe(RuntimeSmoke& run) {
    run.Require(run.State().completedOrders > 2 && run.Game().IsRareRecipeUnlocked(0),
                "Three actual collected customer orders discover the Invisible Potion recipe.");
    // Both baselines are read under the mode already selected, so only the recipe differs in the
    // comparison. A value of 10 at rate 2 must become 30 at rate 1.
    const double value = run.Game().CraftedValue(0);
    const double rate = run.Game().ProcessingRate(0);
    co_await ChooseRecipe(
        run, true, "Selecting a learned rare recipe preserves prior stock, cargo prices and in-flight job settings.");
    run.Require(Near(run.Game().CraftedValue(0), 3 * value) && Near(run.Game().ProcessingRate(0), 0.5 * rate),
                "The rare recipe advertises three times the crafted value at half crafting speed.");

    run.Require(TickUntil(run, 30, 100, [&] { return run.Game().RareTotalSold(0) > 0; }),
                "Actual rare goods are crafted, delivered and sold through the normal shop chain.");
    co_await CaptureAndWait(run, "workshop-rare.png");

    co_await ChooseRecipe(run, false, "Returning to normal recipes cannot reprice or change existing rare lots.");
    // Quality stays selected afterwards, so the later stored-price check runs with settings that
    // differ from those in force when the rare goods were made.
    co_await ChooseSpecialization(run, static_cast<int>(WorkshopSpecialization::Quality),
                                  "Quality selection changes only new work and keeps existing rare cargo intact.");
    co_await Click(run, "BackToStationButton");
    run.Require(run.Hud().IsStationPopupOpen() && run.Hud().SelectedStation() == PotionTeamStation,
                "The workshop panel returns to its own station upgrades.");
}

// Research is meant to change other parts of the state, so the stock, the counter and the work in
// progress are compared one by one instead of the whole state. The earlier state is a copy, while
// the later one is a live reference.
Step VerifyResearchKeepsPrices(RuntimeSmoke& run) {
    co_await OpenStation(run, 0);
    const SaveState before = Snapshot(run.State());
    co_await Click(run, "ResearchButton");
    const SaveState& after = run.State();
    run.Require(!Difference(before.readyLots, after.readyLots, "readyLots") &&
                    !Difference(before.shopLots, after.shopLots, "shopLots") &&
                    !Difference(before.counter, after.counter, "counter"),
                "Recipe research preserves the exact prices of existing stock and the current customer sale.");
    for (int room = 0; room < Economy::RoomCount; ++room) {
        run.Require(!Difference(before.roomProcessors[room], after.roomProcessors[room], "crafting") &&
                        !Difference(before.deliveries[room], after.deliveries[room], "delivery"),
                    fmt::format("Research preserves room {} in-flight crafting and shipment snapshots.", room));
    }
}

// Completes exactly one sale and compares the payment with the value reserved at the counter, not
// with today's price.
void CheckNextSalePaysStoredPrice(RuntimeSmoke& run) {
    Economy& game = run.Game();
    const SaveState& state = game.State();
    // An empty counter has no reservation to check, so the shop first runs on until a customer can
    // make one.
    if (BatchTotal(state.counter) == 0) game.Tick(30);
    const int units = BatchTotal(state.counter);
    // The expected totals are copied before the tick, because state refers to the live economy and
    // changes with it.
    const int soldAfter = state.totalSold + units;
    const double goldAfter = state.gold + state.counter.reservedValue;
    run.Require(units > 0, "A real customer reservation exists for the stored-price check.");
    // Time left is the unfinished share of the batch divided by the selling rate. With progress
    // 0.25, a batch of 4 and a rate of 2, that is 0.75 * 4 / 2 = 1.5. A longer tick could begin or
    // finish another sale and spoil the exact totals.
    game.Tick((1 - state.counter.progress) * Economy::BatchSize(state.counter.level) / game.SellingRate());
    run.Require(state.totalSold == soldAfter && state.gold == goldAfter,
                "The next sale pays the reserved lot price even after research and workshop changes.");
}

Step VerifyRecipeBook(RuntimeSmoke& run) {
    co_await OpenPanel(run, "HelpButton");
    co_await Click(run, "RecipesButton");
    co_await CaptureAndWait(run, "recipe-book.png");
    co_await Click(run, "RecipeRoom0Button");
    run.Require(run.Hud().SelectedStation() == PotionTeamStation && IsInteractable(run, "RareRecipeButton"),
                "The recipe book routes to the learned potion workshop controls.");
    co_await ClosePopup(run);
}

}  // namespace

// The rare goods are made before research runs, and the stored-price check comes after both, so it
// covers a shop whose settings have really moved on.
Step VerifyWorkshops(RuntimeSmoke& run) {
    co_await VerifySpecializations(run);
    co_await VerifyRareRecipe(run);
    co_await VerifyResearchKeepsPrices(run);
    CheckNextSalePaysStoredPrice(run);
    co_await VerifyRecipeBook(run);
}

}  // namespace Quorvel::QA
