/*
 * Plays fixture shops directly through the economy and uses the HUD where the screen itself is
 * under test. One entry point takes a rich shop through the markets in order: check the opening
 * prices, earn the products and the achievement, take pictures, claim on the map. Prices found in
 * one market are handed on to be compared in the next. The other entry point lets a shop fill its
 * buffers and then frees it with a counter upgrade and a tap. Both first replace the run's shop
 * with their own, so later steps work on that one.
 */
#include "QA/Locations/RegionalContent.h"

#include <fmt/core.h>

#include <set>

#include "QA/Driver/Click.h"
#include "QA/Driver/Navigation.h"
#include "QA/Driver/Queries.h"
#include "QA/Harness/ShopTables.h"
#include "QA/Harness/StateChecks.h"
#include "QA/Harness/Waits.h"

namespace Quorvel::QA {
namespace {

using Core::Economy;

// An index, not a count, so the loop over markets runs up to and including it.
constexpr int LastMarket = Economy::LocationCount - 1;
// A target level. A new producer stands at level 1, so reaching it takes WorkingLevel - 1, that is
// 24, purchases.
constexpr int WorkingLevel = 25;
constexpr char MapClaimButton[] = "MapAchievementClaimButton";

/// What a new shop pays for its first upgrade and its second product.
struct OpeningPrices {
    double upgrade = 0;
    double unlock = 0;
};

// Each call builds a fresh shop, so the two checks share no progress. Only the gold is set; levels
// still have to be bought.
Economy RichShop() {
    Economy game = NewOpenEconomy();
    game.State().gold = 1e15;
    return game;
}

// Brings the screen up to date after the shop was swapped or changed by direct calls, before a
// check or a picture relies on it.
Step ShowCounter(RuntimeSmoke& run) {
    run.App().PollMilestones();
    run.Hud().SelectStation(CounterStation);
    co_await RefreshAndWait(run);
}

/// Lets the shop trade for up to five hours, and tells whether that was enough.
bool TradeUntil(Economy& game, const auto& reached) {
    // The condition is tested before the first tick, so one that already holds costs no game time.
    // 600 ticks of 30 seconds make the five hours.
    for (int tick = 0; tick < 600 && !reached(); ++tick) game.Tick(30);
    return reached();
}

bool V017AllOfferedSold(const Economy& game) {
    for (int index = 0; index < Economy::RecipeCount; ++index) {
        const Core::RecipeState& recipe = game.State().recipes[index];
        // All three counters must have moved: 40 gathered and 12 crafted with none sold still
        // counts as unsold. A recipe that this market does not offer is passed over.
        const bool sold = recipe.totalProduced != 0 && recipe.totalCrafted != 0 && recipe.totalSold != 0;
        if (game.IsRecipeOffered(index) && !sold) return false;
    }
    return true;
}

// Must run on arrival, before EarnAchievement: its purchases would shift the quotes and its hire
// would make the manager count 1.
OpeningPrices CheckNewMarket(RuntimeSmoke& run, int market, const OpeningPrices& previous) {
    const Economy& game = run.Game();
    run.Require(
        game.OfferedRecipeCount() == 16 && Economy::FeaturedRooms(market).size() == 4 && game.CountManagers() == 0,
        fmt::format("New market {} has four production rooms, sixteen products and its own unstaffed manager roster.",
                    market));
    const OpeningPrices prices{game.QuoteProducer(0, 1).cost, game.RecipeUnlockCost(1)};
    // Market 0 has no predecessor and is let through; from then on both prices must be strictly
    // higher than those returned for the market before.
    run.Require(
        market == 0 || (prices.upgrade > previous.upgrade && prices.unlock > previous.unlock),
        fmt::format("Market {} raises both station upgrade prices and product unlock costs over the previous region.",
                    market));
    return prices;
}

void CheckProductNames(RuntimeSmoke& run, int market) {
    // One set spans all four rooms, so a name repeated in another room is caught as well; insert
    // reports false in `second` for a duplicate.
    std::set<std::string> names;
    for (const int room : Economy::FeaturedRooms(market)) {
        const std::vector<int>& recipes = Economy::RecipesInRoom(room);
        run.Require(recipes.size() == 4,
                    fmt::format("Featured production room {} contains exactly four distinct sellable products.", room));
        for (const int recipe : recipes) {
            const std::string name = run.Game().ProductName(recipe);
            run.Require(names.insert(name).second, fmt::format("Regional merchandise has a distinct name: {}.", name));
        }
    }
}

// Recipes unlocked earlier keep trading until this one can be bought. The result of TradeUntil is
// not used, because running out of time shows up in the UnlockRecipe requirement that follows.
void EarnProduct(RuntimeSmoke& run, int recipe) {
    Economy& game = run.Game();
    TradeUntil(game, [&] { return game.CanUnlockRecipe(recipe); });
    run.Require(game.UnlockRecipe(recipe), fmt::format("Real regional sales unlock {}.", game.ProductName(recipe)));
    run.Require(game.UpgradeProducer(recipe, WorkingLevel - 1), "The newly unlocked regional producer buys level 25.");
    const int room = Economy::RoomForRecipe(recipe);
    // The recipes of a room share one workshop. The first of them to be unlocked may find 24
    // levels missing; the next finds 0 and buys nothing.
    if (const int missing = WorkingLevel - game.State().roomProcessors[room].level; missing > 0) {
        run.Require(game.UpgradeRoomProcessor(room, missing),
                    "The regional workshop independently buys its level-25 crafting capacity.");
    }
}

void EarnAchievement(RuntimeSmoke& run, int market) {
    Economy& game = run.Game();
    // The counts are levels to add: 99 on top of 1 gives counter level 100. The chain stops at the
    // first purchase that is refused.
    run.Require(game.UpgradeCounter(99) && game.UpgradeProducer(0, WorkingLevel - 1) &&
                    game.UpgradeRoomProcessor(0, WorkingLevel - 1),
                "The regional fixture buys counter level 100 and starter production through real upgrade quotes.");
    CheckProductNames(run, market);
    // Recipe 0 is the starter and already runs, so the loop begins at 1 and goes up, each product
    // helping to pay for the next.
    for (int recipe = 1; recipe < Economy::RecipeCount; ++recipe) {
        if (game.IsRecipeOffered(recipe)) EarnProduct(run, recipe);
    }
    // Both conditions have to hold at once, since a claimable achievement alone does not show that
    // each offered product was sold.
    run.Require(
        TradeUntil(game, [&] { return game.CanClaimLocationAchievement(market) && V017AllOfferedSold(game); }),
        fmt::format("Every one of market {}'s sixteen products is actually gathered, crafted, delivered and sold "
                    "before its regional achievement.",
                    market));
    // This hire also gives the next market's check its point: CheckNewMarket there must count no
    // managers although one was hired here.
    run.Require(game.HireManager(0) && game.ActivateManager(0),
                "Each region hires and casts its own free Fern without inheriting the previous shop's roster.");
}

Step CaptureMarket(RuntimeSmoke& run, int market) {
    run.App().PollMilestones();
    co_await RefreshAndWait(run);
    co_await CaptureAndWait(run, fmt::format("v017-market-{}-hud.png", market));
    for (const int room : Economy::FeaturedRooms(market)) {
        // The table turns a production room into the room shown on screen; the picture is named
        // after the production room.
        co_await SwitchRoom(run, CraftVisualRooms[room]);
        co_await CaptureAndWait(run, fmt::format("v017-market-{}-production-{}.png", market, room));
    }
    co_await SwitchRoom(run, ShopRoom);
}

// Tries the failing save first, while there is still a reward to claim, then the successful one,
// then a repeat.
Step ClaimAchievementOnMap(RuntimeSmoke& run, int market) {
    co_await Click(run, "BottomLocationsButton");
    co_await Click(run, fmt::format("Location{}Button", market));
    run.Require(FindButton(run, MapClaimButton).IsInteractable() &&
                    VisibleTextIncludes(run, Economy::LocationAchievementName(market)),
                "The selected market displays its own earned regional achievement and claim action.");

    // Serves twice: the failed save must leave this state as it was, and the successful claim must
    // add exactly the reward to its gems.
    const Core::SaveState earned = Snapshot(run.State());
    co_await Click(run, MapClaimButton, SaveOutcome::Fails);
    RequireUnchanged(run, earned, "A failed regional achievement save preserves its ownership and exact gem balance.");
    co_await Click(run, MapClaimButton);
    run.Require(run.Game().LocationAchievementClaimed(market) &&
                    run.State().gems == earned.gems + Economy::LocationAchievementReward(market),
                "The regional achievement pays its exact one-time gem reward.");

    const Core::SaveState claimed = Snapshot(run.State());
    // Asks the rules directly as well as the button, so a refusal does not rest on the screen
    // alone.
    run.Require(!run.Game().ClaimLocationAchievement(market) && !FindButton(run, MapClaimButton).IsInteractable(),
                "An already collected regional achievement cannot pay twice.");
    RequireUnchanged(run, claimed, "The rejected duplicate regional reward changes no save fields.");
    co_await CaptureAndWait(run, fmt::format("v017-market-{}-map-badge.png", market));
    co_await Click(run, "MapBackButton");
}

// Reads the active market's sales, so it has to run while the last market is still open and after
// EarnAchievement.
Step VerifyMoltenCrystal(RuntimeSmoke& run, int recipe) {
    const std::string name = run.Game().ProductName(recipe);
    run.Require(name.starts_with("Molten Crystal") && run.State().recipes[recipe].totalSold > 0,
                fmt::format("The final region sells distinct Molten Crystal offering {}.", name));
    co_await OpenStation(run, ProducerStationIds[recipe]);
    run.Require(VisibleTextIncludes(run, name),
                "The new crystal station's actual upgrade drawer identifies its own regional offering.");
    co_await CaptureAndWait(run, fmt::format("v017-molten-crystal-{}.png", recipe));
    co_await ClosePopup(run);
}

Step VerifyLastMarket(RuntimeSmoke& run) {
    // From index 17 upwards each recipe must carry the Molten Crystal name, have sold, and name
    // itself in its station's popup.
    for (int recipe = 17; recipe < Economy::RecipeCount; ++recipe) co_await VerifyMoltenCrystal(run, recipe);
    co_await OpenPanel(run, "GoalsButton");
    // Relies on ClaimAchievementOnMap having collected this market's reward; otherwise the goals
    // panel would still have it to offer.
    run.Require(VisibleTextIncludes(run, Economy::LocationAchievementName(LastMarket)) &&
                    !FindButton(run, "RegionAchievementClaimButton").IsInteractable(),
                "Guild Goals exposes the same collected regional achievement without a duplicate payment.");
    co_await ClosePopup(run);
}

// One full stage is enough, since a full stage holds up the ones before it. The comparison is
// exact, so stock even slightly below capacity does not count.
bool HasFullBuffer(const Economy& game) {
    const Core::RecipeState& stock = game.State().recipes[0];
    return stock.raw == game.RawCapacity(0) || stock.ready == game.ReadyCapacity(0) ||
           stock.finished == game.FinishedCapacity(0);
}

}  // namespace

Step V017VerifyRegionalContent(RuntimeSmoke& run, const FixtureShop& fixture) {
    co_await ClosePopup(run);
    fixture.Use(RichShop());
    // Opens all the markets without paying, because this check is about what they contain; earning
    // the passage is tested elsewhere.
    run.State().unlockedLocations.assign(Economy::LocationCount, true);

    OpeningPrices prices;
    for (int market = 0; market <= LastMarket; ++market) {
        // The fixture starts in market 0, so there is nowhere to travel on the first round.
        if (market > 0) {
            run.Require(run.Game().TravelToLocation(market),
                        fmt::format("The regional content fixture enters market {}.", market));
        }
        co_await ShowCounter(run);
        prices = CheckNewMarket(run, market, prices);
        EarnAchievement(run, market);
        co_await CaptureMarket(run, market);
        co_await ClaimAchievementOnMap(run, market);
    }
    co_await VerifyLastMarket(run);
}

Step V017VerifyFullBufferRecovery(RuntimeSmoke& run, const FixtureShop& fixture) {
    co_await ClosePopup(run);
    Economy choked = RichShop();
    // Producer and workshop go from 1 to 300 while the counter stays at level 1, which makes
    // selling the bottleneck.
    run.Require(choked.UpgradeProducer(0, 299) && choked.UpgradeRoomProcessor(0, 299),
                "The full-buffer fixture buys the actual maximum production levels.");
    // Eight hours of trade at 60 x 60 seconds each, played before the shop is handed to the run.
    // It is moved in on the next line and not used again here.
    choked.Tick(28'800);
    fixture.Use(std::move(choked));
    co_await ShowCounter(run);
    run.Require(HasFullBuffer(run.Game()),
                "Actual fast production fills at least one finite buffer behind the slow starting counter.");

    // Both baselines are read after the buffers have filled, so any rise comes from the recovery.
    const int sold = run.State().totalSold;
    const int crafted = run.State().recipes[0].totalCrafted;
    co_await OpenStation(run, CounterStation);
    co_await Click(run, "Bulk1Button");
    co_await Click(run, "UpgradeButton");
    // Level 1 plus the ten levels of this bulk choice gives 11.
    run.Require(run.State().counter.level == 11,
                "A normal ten-level counter purchase provides the player's recovery action.");
    co_await Click(run, "TapButton");
    co_await ClosePopup(run);

    run.Game().Tick(120);
    // Sales alone could rise from goods already finished. Crafting has to rise too, which shows
    // that the stages behind the counter are moving again.
    run.Require(run.State().totalSold > sold && run.State().recipes[0].totalCrafted > crafted,
                "After normal counter upgrade and haste actions, retail and crafting both resume despite the capped "
                "producer and previously full buffers.");
    co_await CaptureAndWait(run, "v017-full-buffer-recovered.png");
}

}  // namespace Quorvel::QA
