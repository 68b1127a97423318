/*
 * Plays a running shop through its economy and checks each result against figures read beforehand.
 * Time moves by ticking the game directly, while purchases and taps go through the HUD's buttons,
 * so model and controls are tested together. The usual path is to read a quote or a progress
 * figure, click, then compare the live state. The steps share one shop and build on each other:
 * the first sale needs an untouched shop, and each bottleneck check counts on the upgrades bought
 * before it.
 */
#include "QA/Stations/EconomyWalk.h"

#include <fmt/core.h>

#include <algorithm>

#include "QA/Driver/Click.h"
#include "QA/Driver/Navigation.h"
#include "QA/Driver/Queries.h"
#include "QA/Harness/ShopTables.h"
#include "QA/Harness/StateChecks.h"
#include "QA/Harness/Waits.h"
#include "QA/Layout/ControlChecks.h"

namespace Quorvel::QA {
namespace {

using Core::Economy;
using Core::RecipeState;
using Core::SaveState;
using Core::UpgradeQuote;

/// Long enough for a tap's cooldown to pass.
constexpr double TapPause = 0.3;

// Returned by value, so a copy taken before a tap keeps its old figures while the shop moves on.
RecipeState Tonic(const RuntimeSmoke& run) {
    return run.State().recipes[0];
}

// The ticks add up, 8 + 1 + 1 + 5 = 15 seconds, so each check depends on the ones above it and the
// shop must not have run before. `state` is a reference and shows the live figures after every
// tick.
void CheckFirstPotionsJourney(RuntimeSmoke& run) {
    Economy& game = run.Game();
    const SaveState& state = game.State();
    game.Tick(8);
    // The potion counts as crafted but not as finished stock, because it already sits in the
    // delivery batch of room 0.
    run.Require(Tonic(run).totalCrafted == 1 && Tonic(run).finished == 0 && state.totalSold == 0 &&
                    state.deliveries[0].batch[0] == 1 && Near(game.DeliveryProgress(0), 0),
                "The first potion is crafted locally and reserved for delivery before reaching the shop.");
    // One second of a two-second delivery gives a progress of 1 / 2 = 0.5.
    game.Tick(1);
    run.Require(Tonic(run).finished == 0 && state.totalSold == 0 && Near(game.DeliveryProgress(0), 0.5),
                "Goods remain in transit halfway through the two-second delivery.");
    game.Tick(1);
    run.Require(state.counter.batch[0] == 1 && state.totalSold == 0 && Near(game.SellingProgress(), 0),
                "Only a completed shipment lets the shop reserve the potion for a customer.");
    game.Tick(5);
    // Gold of 45.4 with lifetime earnings of 5.4 fits a starting purse of 40 and a single sale.
    run.Require(state.totalSold == 1 && state.gold == 45.4 && state.lifetimeGold == 5.4,
                "Fifteen elapsed seconds grow, craft, deliver and sell the first tonic at the rebalanced price without "
                "delaying production.");
}

// The snapshot is taken before the click, so any field that the inspection alters shows up in the
// comparison at the end.
Step VerifyInspection(RuntimeSmoke& run) {
    const SaveState before = Snapshot(run.State());
    co_await Click(run, "Plot0Button");
    const UI::ShopHud& hud = run.Hud();
    // The glass layout goes straight to the station popup, while the other layout shows only a
    // selection. Each case also demands that the other surface stays closed.
    const bool inspecting = UsesVuruvovGlassLayout(run) ? hud.IsStationPopupOpen() && !hud.IsStationSelectionOpen()
                                                        : hud.IsStationSelectionOpen() && !hud.IsPopupOpen();
    run.Require(hud.SelectedStation() == 0 && inspecting,
                "Clicking a producer opens its actual inspection surface without applying an upgrade.");
    RequireUnchanged(run, before, "World selection neither speeds up production nor spends currency.");
}

// Leaves the popup open; a caller that needs the floor again closes it.
Step TapStation(RuntimeSmoke& run, int station) {
    co_await OpenStation(run, station);
    co_await Click(run, "TapButton");
}

// The pause comes first so that the cooldown of an earlier tap cannot swallow this one.
Step VerifyProducerHaste(RuntimeSmoke& run) {
    run.Game().Tick(TapPause);
    const RecipeState before = Tonic(run);
    co_await TapStation(run, 0);
    // A tap may finish the cycle, and progress then starts again lower. Going from 0.9 to 0.1 with
    // one more item produced is still a gain, so either figure may rise.
    run.Require(Tonic(run).progress > before.progress || Tonic(run).totalProduced > before.totalProduced,
                "Producer tap accelerates real production work.");
    // Has to run before the next tick, which would let the cooldown pass and the second tap
    // succeed.
    run.Require(!run.Game().TapProducer(0), "Tap cooldown rejects an immediate duplicate boost.");
    run.Game().Tick(TapPause);
    co_await ClosePopup(run);
}

Step VerifyPotionTeamHaste(RuntimeSmoke& run) {
    co_await SwitchRoom(run, 0);
    co_await Click(run, "ProcessingButton");
    run.Game().Tick(TapPause);
    // Progress and the crafted count are read together, because a tap that completes the batch
    // shows only in the count.
    const double progress = run.State().roomProcessors[0].progress;
    const int crafted = Tonic(run).totalCrafted;
    co_await TapStation(run, PotionTeamStation);
    run.Require(run.State().roomProcessors[0].progress > progress || Tonic(run).totalCrafted > crafted,
                "Potion crafting tap advances its room's reserved batch.");
    co_await ClosePopup(run);
}

Step VerifyCounterHaste(RuntimeSmoke& run) {
    co_await SwitchRoom(run, ShopRoom);
    co_await Click(run, "RetailButton");
    run.Game().Tick(TapPause);
    const double progress = run.State().counter.progress;
    const int sold = run.State().totalSold;
    // The popup stays open after this tap; the closing 200-second run in VerifyFirstSale drives
    // the game directly and needs no floor button.
    co_await TapStation(run, CounterStation);
    run.Require(run.State().counter.progress > progress || run.State().totalSold > sold,
                "Retail tap advances an actual customer sale.");
}

/// What the shop must look like once a quote has been paid.
class Purchase {
public:
    // Build it before the click: the expected gold is fixed here. With 1,000 gold and a quote of
    // 250, the shop must hold exactly 750 afterwards.
    Purchase(const RuntimeSmoke& run, const UpgradeQuote& quote)
        : quote_(quote), goldAfter_(run.State().gold - quote.cost) {}

    const UpgradeQuote& Quote() const { return quote_; }
    bool WasMade(const RuntimeSmoke& run, int level) const {
        // The comparison is exact, so a sale between quote and check would make it fail as surely
        // as a wrong charge.
        return level == quote_.levelAfter && run.State().gold == goldAfter_;
    }

private:
    UpgradeQuote quote_;
    double goldAfter_;
};

Step VerifyPopupsShieldFloor(RuntimeSmoke& run) {
    co_await OpenStation(run, CounterStation);
    // Also sets the bulk amount to one level, which VerifySingleLevel expects without choosing it
    // again.
    co_await Click(run, "Bulk0Button");
    CheckPopupBlocking(run, "RetailButton", "shop floor");
    co_await OpenStation(run, 0);
    CheckPopupBlocking(run, "PreviousRoomButton", "room navigation", Covered::Hidden);
}

Step VerifySingleLevel(RuntimeSmoke& run) {
    co_await OpenStation(run, CounterStation);
    run.Require(run.Hud().BulkAmount() == 1, "1x bulk control selects one level.");
    const Purchase purchase(run, run.Game().QuoteCounter(1));
    run.Require(purchase.Quote().count == 1, "Single-level fixture can afford one retail upgrade.");
    run.Require(GlassButtonTextIncludes(run, "UpgradeButton", UI::Number(purchase.Quote().cost)),
                "Station popup displays the actual quoted upgrade price.");
    co_await CaptureAndWait(run, "upgrade-popup.png");
    co_await Click(run, "UpgradeButton");
    run.Require(purchase.WasMade(run, run.State().counter.level),
                "1x upgrade applies its quoted level and exact cost.");
}

// The 10x choice is made once, on the first producer, and carries over to the counter and the
// potion team. The order matters too: the counter upgrade moves the bottleneck to processing, and
// the team upgrade moves it back to retail.
Step VerifyTenLevels(RuntimeSmoke& run) {
    co_await OpenStation(run, 0);
    co_await Click(run, "Bulk1Button");
    run.Require(run.Hud().BulkAmount() == 10, "10x bulk control selects ten levels.");
    const Purchase producer(run, run.Game().QuoteProducer(0, 10));
    run.Require(producer.Quote().count == 10, "Ten-level fixture can afford the full batch.");
    co_await Click(run, "UpgradeButton");
    // The batch size is looked up for the level reached, so the check covers the doubled batch as
    // well as the price.
    run.Require(producer.WasMade(run, Tonic(run).level) && Economy::BatchSize(Tonic(run).level) == 2,
                "10x producer upgrade charges the full quote and crosses the level-ten batch multiplier.");

    co_await OpenStation(run, CounterStation);
    const Purchase counter(run, run.Game().QuoteCounter(10));
    co_await Click(run, "UpgradeButton");
    run.Require(counter.WasMade(run, run.State().counter.level) && run.Game().Flow().bottleneck == "Processing",
                "Improving retail exposes the potion crafting bottleneck.");

    co_await OpenStation(run, PotionTeamStation);
    const Purchase team(run, run.Game().QuoteRoomProcessor(0, 10));
    co_await Click(run, "UpgradeButton");
    run.Require(team.WasMade(run, run.State().roomProcessors[0].level) && run.Game().Flow().bottleneck == "Retail",
                "Improving processing moves the bottleneck back to retail.");
}

Step VerifyAllAffordableLevels(RuntimeSmoke& run) {
    // Replaces the large purse with a small one, so that money limits how many levels MAX can buy.
    run.State().gold = 1'000;
    co_await OpenStation(run, CounterStation);
    co_await Click(run, "Bulk2Button");
    run.Require(run.Hud().BulkAmount() == Economy::AllAffordable, "MAX control selects all affordable levels.");
    const Purchase purchase(run, run.Game().QuoteCounter(Economy::AllAffordable));
    run.Require(purchase.Quote().count > 1, "MAX fixture can afford several levels.");
    co_await Click(run, "UpgradeButton");
    // A quote of zero for one more level shows that MAX left too little gold for another step.
    run.Require(purchase.WasMade(run, run.State().counter.level) && run.Game().QuoteCounter(1).count == 0,
                "MAX applies exactly all affordable levels without overspending.");
    run.Require(run.Game().Flow().bottleneck == "Production",
                "Upgraded downstream capacity makes production the limiting department.");
}

// Sales are earned by running the shop, never written into the state. The predecessor comes from
// the game because it need not be the recipe numbered one lower.
bool SellUpToGate(const RuntimeSmoke& run, int recipe) {
    const int predecessor = run.Game().PrerequisiteForLocation(recipe);
    return TickUntil(run, 60, 100, [&] {
        return run.State().recipes.at(predecessor).totalSold >= Economy::Recipes[recipe].unlockSalesRequired;
    });
}

Step UnlockRecipe(RuntimeSmoke& run, int recipe) {
    run.Require(SellUpToGate(run, recipe),
                fmt::format("Recipe {} reaches its explicit predecessor-sales gate through production.", recipe));
    co_await OpenStation(run, ProducerStationIds[recipe]);
    // Read only after the sales run, whose income would otherwise spoil the exact price check.
    const double gold = run.State().gold;
    co_await Click(run, "UnlockButton");
    run.Require(run.State().recipes[recipe].unlocked && run.State().gold == gold - run.Game().RecipeUnlockCost(recipe),
                fmt::format("Recipe {} unlocks through its control at the exact quoted cost.", recipe));
}

// Recipes that this market does not offer are skipped, since they stay locked and would have no
// sales to show.
void CheckEveryProductSells(RuntimeSmoke& run) {
    const Economy& game = run.Game();
    run.Require(game.CountUnlocked() == game.OfferedRecipeCount(),
                "All sixteen offered products supply this location's four crafting rooms and the retail shop.");
    for (int recipe = 0; recipe < Economy::RecipeCount; ++recipe) {
        if (!game.IsRecipeOffered(recipe)) continue;
        const RecipeState& product = game.State().recipes[recipe];
        run.Require(product.totalProduced > 0 && product.totalCrafted > 0 && product.totalSold > 0,
                    fmt::format("Recipe {} has actual production, processing and retail sales.", recipe));
    }
}

}  // namespace

// The timed journey has to come first, because its exact figures hold only for a shop that no tap
// has hurried.
Step VerifyFirstSale(RuntimeSmoke& run) {
    CheckFirstPotionsJourney(run);
    co_await VerifyInspection(run);
    co_await VerifyProducerHaste(run);
    co_await VerifyPotionTeamHaste(run);
    co_await VerifyCounterHaste(run);
    run.Game().Tick(200);
    run.Require(run.State().totalSold >= 25 && run.State().essence > 0,
                "Continuous sales produce income and earned research essence.");
}

// The order is part of the test: the first step sets the 1x amount, and the MAX step finds retail
// and crafting already improved.
Step VerifyBulkUpgrades(RuntimeSmoke& run) {
    run.State().gold = 100'000;
    co_await VerifyPopupsShieldFloor(run);
    co_await VerifySingleLevel(run);
    co_await VerifyTenLevels(run);
    co_await VerifyAllAffordableLevels(run);
}

Step VerifyUnlockGates(RuntimeSmoke& run) {
    constexpr int StaffPlot = 5;

    run.State().gold = 125'000;
    // Adds every listed unlock cost to the purse, so that predecessor sales, not money, are what
    // hold an unlock back.
    for (const Core::RecipeDefinition& recipe : Economy::Recipes) run.State().gold += recipe.unlockCost;
    co_await OpenStation(run, StaffPlot);
    // Checked while the purse is full and before the loop unlocks anything, so the disabled button
    // reflects the gate.
    run.Require(run.Hud().SelectedStation() == StaffPlot && !IsInteractable(run, "UnlockButton"),
                "Staff plot cannot skip the intervening recipe unlocks.");
    for (int recipe = 1; recipe < Economy::RecipeCount; ++recipe) {
        if (run.Game().IsRecipeOffered(recipe)) co_await UnlockRecipe(run, recipe);
    }
    // Gives the recipes unlocked last time to grow, craft, deliver and sell before each one is
    // checked.
    run.Game().Tick(320);
    CheckEveryProductSells(run);
}

Step VerifyResearch(RuntimeSmoke& run) {
    // Tops essence up to 30 for the three purchases but never lowers a larger amount.
    run.State().essence = std::max(30, run.State().essence);
    co_await OpenStation(run, 0);
    for (int purchase = 0; purchase < 3; ++purchase) {
        const int level = Tonic(run).researchLevel + 1;
        const int essence = run.State().essence - run.Game().ResearchCost(0);
        // Cost and multiplier are read again for each level. The multiplier applies to the current
        // value, not to a base: a value of 10 and a multiplier of 1.2 must give 12.
        const double value = run.Game().ProductValue(0) * run.Game().NextResearchMultiplier(0);
        co_await Click(run, "ResearchButton");
        run.Require(Tonic(run).researchLevel == level && run.State().essence == essence &&
                        Near(run.Game().ProductValue(0), value),
                    "Recipe research spends the correct essence and raises future product value.");
    }
}

}  // namespace Quorvel::QA
