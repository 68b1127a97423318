/*
 * Pins the economy's rules to exact figures, from the recipe table and batch sizes to managers,
 * flow, upgrades, research and workshops. A typical test builds an Economy from the open shop,
 * writes levels or balances straight into State(), and reads the result back through the same
 * object. Purchases report success as a bool and take their price from those balances.
 */
#include <gmock/gmock.h>

#include <cstdint>
#include <limits>

#include "ShopChecks.h"
#include "Support/Shops.h"

namespace Quorvel::Core {
namespace {

using testing::ElementsAre;
using Testing::OpenShop;

TEST(Catalogue, HangsTogether) {
    const Economy game;
    for (int recipe = 0; recipe < Economy::RecipeCount; ++recipe) {
        // A prerequisite always has a smaller number than its recipe, so a chain of them cannot
        // loop. For recipe 0 it is negative, which is no recipe.
        EXPECT_LT(Economy::PrerequisiteForRecipe(recipe), recipe);
        EXPECT_EQ(game.ProductName(recipe), Economy::Recipes[recipe].name);
    }
    for (int room = 0; room < Economy::RoomCount; ++room) EXPECT_EQ(Economy::RecipesInRoom(room).size(), 4u);
    EXPECT_THAT(Economy::FeaturedRooms(0), ElementsAre(0, 1, 2, 3));
    EXPECT_THAT(Economy::FeaturedRooms(3), ElementsAre(0, 2, 3, 4));
    EXPECT_EQ(game.ProductName(7, 2), "Molten Crystal");
    EXPECT_EQ(Economy::Goals[0].goldReward, 45);
    EXPECT_EQ(Economy::Goals[7].goldReward, 4500);
}

TEST(Rates, BatchesGrowAtMilestones) {
    // Levels sit on both sides of a milestone, such as 9 and 10 or 299 and 300. The plain batch
    // doubles at 10, 25, 50, 100, 200 and 300, after which its next milestone stays 300. The
    // counter adds 4 for each full hundred levels: 64 + 3 * 4 = 76 at level 300 and 64 + 5 * 4 =
    // 84 at 500.
    const struct {
        int level, batch, next, counterBatch, counterNext;
    } cases[]{{9, 1, 10, 1, 10},       {10, 2, 25, 2, 25},      {24, 2, 25, 2, 25},      {25, 4, 50, 4, 50},
              {50, 8, 100, 8, 100},    {99, 8, 100, 8, 100},    {100, 16, 200, 20, 200}, {200, 32, 300, 40, 300},
              {299, 32, 300, 40, 300}, {300, 64, 300, 76, 400}, {499, 64, 300, 80, 500}, {500, 64, 300, 84, 500}};
    for (const auto& row : cases) {
        SCOPED_TRACE(row.level);
        EXPECT_EQ(Economy::BatchSize(row.level), row.batch);
        EXPECT_EQ(Economy::NextMilestone(row.level), row.next);
        EXPECT_EQ(Economy::CounterBatchSize(row.level), row.counterBatch);
        EXPECT_EQ(Economy::NextCounterMilestone(row.level), row.counterNext);
    }
}

TEST(Rates, CounterPerksRaiseTheValueOfNewStock) {
    Economy game(OpenShop());
    EXPECT_EQ(game.CounterPerkDescription(), "+0 retail capacity / +0% new-stock value | Next perk at 100");
    game.State().counter.level = 500;
    EXPECT_EQ(game.CounterPerkDescription(), "+20 retail capacity / +50% new-stock value | All 5 perks unlocked");
    EXPECT_DOUBLE_EQ(game.CraftedValue(0), 5.4 * 1.5);
}

TEST(Managers, BonusesAddUpAndOnlyTheStrongestBoostCounts) {
    Economy game(OpenShop());
    game.State().gems = 60;
    EXPECT_FALSE(game.ActivateManager(0));
    // A manager can be activated only once hired, and && keeps that order. The two hires use up
    // all 60 gems.
    ASSERT_TRUE(game.HireManager(0) && game.HireManager(3) && game.ActivateManager(0) && game.ActivateManager(3));
    EXPECT_EQ(game.State().gems, 0);
    EXPECT_FALSE(game.HireManager(2));
    // Standing bonuses add up to 0.35, while of the running boosts only the factor 3 applies: 3 *
    // 1.35 = 4.05. The comparison is exact, so the bonuses are summed first; another grouping
    // could round differently.
    EXPECT_EQ(game.ManagerSpeed(Department::Production), 3 * (1 + (0.2 + 0.15)));
    EXPECT_EQ(game.ManagerSpeed(Department::Retail), 1);

    // After 30 seconds the factor 3 has run out and a boost of 2 remains: 2 * 1.35 = 2.7. Another
    // 60 seconds on, no boost is left and manager 0 is ready again.
    game.Tick(30);
    EXPECT_DOUBLE_EQ(game.ManagerSpeed(Department::Production), 2.7);
    EXPECT_FALSE(game.ActivateManager(0));
    game.Tick(60);
    EXPECT_DOUBLE_EQ(game.ManagerSpeed(Department::Production), 1.35);
    EXPECT_TRUE(game.ActivateManager(0));
}

TEST(Flow, SharesFairlyAndNamesTheBottleneck) {
    // Demands of 1 and 3 fit within an even share and are met in full. The 8 left over is split
    // between the two larger demands, 4 each, and a demand of 0 takes no share.
    EXPECT_THAT(Economy::Allocate(std::array{1.0, 9.0, 0.0, 3.0, 8.0}, 12), ElementsAre(1, 4, 0, 3, 4));

    Economy game(OpenShop());
    EXPECT_EQ(game.Flow().bottleneck, "Retail");
    EXPECT_DOUBLE_EQ(game.Flow().incomePerSecond, 0.2 * 5.4);
    game.State().counter.level = 50;
    EXPECT_EQ(game.Flow().bottleneck, "Production");
    game.State().recipes[0].level = 10;
    EXPECT_EQ(game.Flow().bottleneck, "Processing");
    EXPECT_EQ(game.Flow().throughput, 0.25);
    EXPECT_EQ(game.RoomFlow(0).bottleneck, "Processing");
    EXPECT_EQ(game.RoomFlow(0).retailRate, 0.5);
    EXPECT_EQ(game.RoomFlow(-1).bottleneck, "Production");
}

TEST(Flow, ForetellsWhatALongRunSells) {
    Economy game(Testing::CappedShop());
    game.Tick(2000);  // The stock that the boosts piled up has to clear first.
    // The forecast is read before the run moves the shop on. Goods sell in batches, so the
    // averages are held to within 1% of it.
    const FlowSnapshot flow = game.Flow();
    const OfflineResult run = game.AdvanceOffline(100);
    EXPECT_NEAR(run.goodsSold / 100.0, flow.throughput, flow.throughput * 0.01);
    EXPECT_NEAR(run.goldEarned / 100, flow.incomePerSecond, flow.incomePerSecond * 0.01);
}

TEST(Upgrades, CostsFollowLevelAndLocation) {
    Economy game(OpenShop());
    EXPECT_EQ(game.UpgradeCost(20, 1), 20);
    // The early prices fit a growth of 13.5% a level, rounded to whole gold: 20 * 1.135 = 22.7
    // gives 23.
    EXPECT_EQ(game.UpgradeCost(20, 2), 23);
    EXPECT_EQ(game.UpgradeCost(20, 10), 63);
    EXPECT_NEAR(game.UpgradeCost(20, 101) / game.UpgradeCost(20, 100), 1.035, 1e-6);
    EXPECT_EQ(game.UpgradeCost(180'000, 299), 1e13);
    EXPECT_EQ(game.UpgradeCost(20, 0), 20);  // A level no station stands at is costed as the nearest one.
    EXPECT_EQ(game.UpgradeCost(1, 501), game.UpgradeCost(1, 500));
    game.State().activeLocation = 2;
    // The location multiplies by 10 before the rounding: 22.7 * 10 = 227, where ten times the
    // rounded 23 would be 230.
    EXPECT_EQ(game.UpgradeCost(20, 2), 227);
    EXPECT_EQ(game.RecipeUnlockCost(1), 3500);
}

TEST(Upgrades, QuotesStopAtTheGoldTheRequestAndTheCap) {
    // The first two levels cost 20 and 23, so with a request of -1, for as many as can be paid
    // for, 42 gold buys one and 43 buys both. Requests of 0 and -2 buy nothing, and neither does a
    // recipe at level 300, its cap, even with 1e15 gold.
    const struct {
        double gold;
        int level, requested, count;
        double cost;
    } cases[]{{42, 1, -1, 1, 20}, {43, 1, -1, 2, 43}, {1e6, 1, 2, 2, 43},  {19, 1, 1, 0, 0},
              {1e6, 1, 0, 0, 0},  {1e6, 1, -2, 0, 0}, {1e15, 300, 1, 0, 0}};
    for (const auto& row : cases) {
        Economy game(OpenShop());
        game.State().gold = row.gold;
        game.State().recipes[0].level = row.level;
        const UpgradeQuote quote = game.QuoteProducer(0, row.requested);
        EXPECT_EQ(quote.count, row.count);
        EXPECT_EQ(quote.cost, row.cost);
        EXPECT_EQ(quote.nextCost, row.level == 1 ? 20 : 0);
        EXPECT_EQ(game.UpgradeProducer(0, row.requested), row.count > 0);
        EXPECT_EQ(game.State().gold, row.gold - row.cost);
        EXPECT_EQ(game.State().recipes[0].level, quote.levelAfter);
        EXPECT_EQ(game.ProducerRate(0), quote.rateAfter);
    }
    EXPECT_EQ(Economy().QuoteProducer(0, 5), (UpgradeQuote{0, 1, 0, 20, 0.25, 0.25}));
    EXPECT_EQ(Economy(OpenShop()).QuoteRoomProcessor(1), UpgradeQuote{});
}

// A cost whose power rounds the other way under some forms of the C library's `pow`, and which gold exactly pays.
TEST(Upgrades, CostTheSameGoldOnEveryProcessor) {
    const struct {
        int location, recipe;
    } cases[]{{4, 4}, {2, 14}};  // The Aether Scroll in the fifth market, the Warding Charm in the third.
    for (const auto& row : cases) {
        SCOPED_TRACE(row.location);
        Economy game(OpenShop());
        game.State().activeLocation = row.location;
        game.State().recipes[row.recipe].unlocked = true;
        game.State().recipes[row.recipe].level = 226;
        game.State().gold = 3'397'772'898'266;
        // A cost is whole gold, so that the cast loses nothing and a failure prints every digit.
        EXPECT_EQ(static_cast<std::int64_t>(game.QuoteProducer(row.recipe, 1).nextCost), 3'397'772'898'266);
        // A price one gold higher would be refused here, and one gold lower would leave 1 behind.
        EXPECT_TRUE(game.UpgradeProducer(row.recipe, 1));
        EXPECT_EQ(game.State().gold, 0);
    }
}

TEST(Upgrades, StationsRiseToTheirOwnCaps) {
    Economy game(OpenShop());
    game.State().gold = Economy::MaxGold;
    ASSERT_TRUE(game.UpgradeRoomProcessor(0, 1000) && game.UpgradeCounter(Economy::AllAffordable));
    EXPECT_EQ(game.State().roomProcessors[0].level, 300);
    EXPECT_EQ(game.State().deliveries[0].level, 300);
    EXPECT_EQ(game.State().counter.level, 500);
}

TEST(Upgrades, ARecipeNeedsGoldAndSalesOfTheOneBefore) {
    Economy game(OpenShop());
    game.State().gold = 350;
    game.State().recipes[0].totalSold = 24;
    EXPECT_FALSE(game.UnlockRecipe(1));
    game.State().recipes[0].totalSold = 25;
    // Recipe 0 is already open. The refusal must cost nothing, or the 350 gold would no longer
    // cover recipe 1.
    EXPECT_FALSE(game.UnlockRecipe(0));
    EXPECT_TRUE(game.UnlockRecipe(1));
    EXPECT_EQ(game.State().gold, 0);
    game.State().recipes[1].totalSold = 40;
    EXPECT_FALSE(game.UnlockRecipe(2));
}

TEST(Research, CostsMoreAndGivesLessUpToItsCap) {
    Economy game(OpenShop());
    game.State().essence = 130;
    EXPECT_DOUBLE_EQ(game.ProductValue(0), 5.4);
    for (int level = 0; level < 10; ++level) {
        const double before = game.ProductValue(0);
        EXPECT_EQ(game.NextResearchMultiplier(0), level < 3 ? 1.5 : 1.35);
        // Worked out before the purchase, to show that research gives just what was quoted: 5.4 *
        // 1.5 = 8.1 at the first step.
        const double promised = before * game.NextResearchMultiplier(0);
        ASSERT_TRUE(game.ResearchRecipe(0));
        EXPECT_DOUBLE_EQ(game.ProductValue(0), promised);
    }
    EXPECT_EQ(game.State().essence, 30);
    EXPECT_FALSE(game.ResearchRecipe(0));
    EXPECT_FALSE(game.ResearchRecipe(1));
    EXPECT_EQ(game.ResearchCost(20), std::numeric_limits<int>::max());
}

TEST(Workshops, ModesTradeSpeedBatchAndValue) {
    using enum WorkshopSpecialization;
    // Each factor is relative to the same shop in standard mode. A rare recipe halves the crafting
    // rate of Quality and triples its value: 0.75 / 2 = 0.375 and 2 * 3 = 6.
    const struct {
        WorkshopSpecialization mode;
        bool rare;
        double crafting, delivery, value;
    } cases[]{{Speed, false, 1.5, 1.5, 1},
              {Quality, false, 0.75, 1, 2},
              {Bulk, false, 1.6, 1.6, 1},
              {Quality, true, 0.375, 1, 6}};
    for (const auto& row : cases) {
        SaveState state = OpenShop();
        state.completedOrders = 3;
        state.roomProcessors[0].level = 10;
        const Economy standard(state);
        Economy game(state);
        ASSERT_TRUE(game.SetSpecialization(0, row.mode));
        ASSERT_EQ(game.SelectRareRecipe(0, row.rare), row.rare);
        EXPECT_DOUBLE_EQ(game.ProcessingRate(0), standard.ProcessingRate(0) * row.crafting);
        EXPECT_DOUBLE_EQ(game.DeliveryRate(0), standard.DeliveryRate(0) * row.delivery);
        EXPECT_DOUBLE_EQ(game.CraftedValue(0), standard.CraftedValue(0) * row.value);
    }
}

TEST(Workshops, AStoredModeWaitsForLevelTen) {
    SaveState state = OpenShop();
    state.roomProcessors[0].level = 9;
    state.workshops[0].specialization = WorkshopSpecialization::Bulk;
    Economy game(state);
    EXPECT_EQ(game.GetSpecialization(0), WorkshopSpecialization::Standard);
    EXPECT_FALSE(game.SetSpecialization(0, WorkshopSpecialization::Speed));
    EXPECT_FALSE(game.SelectRareRecipe(0, true));
    // The level is passed in, so a batch can be told ahead of an upgrade. At level 9 the stored
    // Bulk mode has no effect; at 10 it doubles the usual batch of 2 to 4.
    EXPECT_EQ(game.WorkshopBatchSize(0, 9), 1);
    EXPECT_EQ(game.WorkshopBatchSize(0, 10), 4);
}

}  // namespace
}  // namespace Quorvel::Core
