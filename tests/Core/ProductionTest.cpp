/*
 * Runs shops for chosen spans of time and checks what they make, move and sell. Several tests run
 * a second Economy from the same state through LiteralShop, in the same spans, and require both
 * states to agree after each one. The others start from a small prepared state and check exact
 * figures. Most states are prepared before the Economy is built; where loading would alter the
 * case under test, the state is changed through State() afterwards.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <limits>

#include "Core/Bounds.h"
#include "ShopChecks.h"
#include "Support/LiteralShop.h"
#include "Support/Shops.h"

namespace Quorvel::Core {
namespace {

using testing::ElementsAre;
using Testing::OpenShop;

constexpr double Infinity = std::numeric_limits<double>::infinity();
/// Long enough to start jobs, too short to move them.
constexpr double Instant = 1e-9;

/// A shop with these lots on its shelf.
SaveState Stocked(SaveState state, const std::vector<ProductLot>& lots) {
    state.shopLots = lots;
    // The finished counts must rise with the lots, since the shop keeps both a count for each
    // recipe and a list of lots. Every lot needs a valid recipe index.
    for (const ProductLot& lot : lots) state.recipes[lot.recipe].finished += lot.quantity;
    return state;
}

TEST(Production, TheFirstSaleTakesFifteenSeconds) {
    Economy game(OpenShop());
    game.Tick(14.99);
    EXPECT_EQ(game.State().totalSold, 0);
    game.Tick(0.01);
    EXPECT_EQ(game.State().totalSold, 1);
    // The shop opens with 40 gold, and one tonic sells for 5.4.
    EXPECT_DOUBLE_EQ(game.State().gold, 45.4);
    EXPECT_DOUBLE_EQ(game.State().locationEarnings[0], 5.4);
    EXPECT_EQ(game.TotalProduced(), 3);
}

TEST(Production, NothingMovesInAClosedShopOrWithoutTime) {
    Economy closed;
    // A running boost would count down if any time passed, so the comparison below also shows that
    // the clock stood still.
    closed.State().boostRemaining = 5;
    const SaveState before = closed.State();
    closed.Tick(100);
    EXPECT_EQ(closed.AdvanceOfflineWithSummary(100), OfflineResult{});
    EXPECT_FALSE(closed.TapProducer(0));
    EXPECT_TRUE(SameShop(before, closed.State()));

    Economy game(OpenShop());
    for (const double seconds : {0.0, -1.0, Infinity, std::nan("")}) {
        game.Tick(seconds);
        EXPECT_EQ(game.AdvanceOfflineWithSummary(seconds), OfflineResult{});
    }
    EXPECT_TRUE(SameShop(OpenShop(), game.State()));
}

TEST(Production, MatchesTheLiteralFormInAShopAtEveryCap) {
    Economy tuned(Testing::CappedShop());
    Economy literal(Testing::CappedShop());
    // Frames first, then a span in which every boost runs out.
    for (const double seconds : {1.0 / 60, 1.0 / 60, 0.1, 330.0}) {
        tuned.Tick(seconds);
        // The LiteralShop is made anew for each span; whatever must last from one span to the next
        // lives in the Economy it works on.
        Testing::LiteralShop(literal).Tick(seconds);
        ASSERT_TRUE(SameShop(literal.State(), tuned.State()));
    }
}

TEST(Production, MatchesTheLiteralFormWhileLotsOfOlderPricesSellOut) {
    // A busy shop whose stock, and then also a job's cargo, are of older prices, made elsewhere. Its lots cannot follow
    // from its counts until those have sold, in a tick that is not the first.
    Economy played(Testing::CappedShop());
    played.Tick(60);
    const auto reprice = [](std::vector<ProductLot>& lots) {
        // A failed ASSERT leaves only this lambda, not the test around it.
        ASSERT_FALSE(lots.empty());
        for (ProductLot& lot : lots) {
            lot.unitValue /= 2;
            lot.location = 3;
        }
    };
    for (const bool cargo : {false, true}) {
        SCOPED_TRACE(cargo ? "stock and cargo" : "stock");
        // Copied afresh from the played shop, so the second case does not start from the lots the
        // first one repriced.
        SaveState state = played.State();
        reprice(state.readyLots);
        reprice(state.shopLots);
        if (cargo) reprice(state.deliveries[1].cargo);
        Economy tuned(state);
        Economy literal(state);
        for (const double seconds : {1.0 / 60, 30.0, 1.0 / 60, 300.0}) {
            tuned.Tick(seconds);
            Testing::LiteralShop(literal).Tick(seconds);
            ASSERT_TRUE(SameShop(literal.State(), tuned.State())) << "after " << seconds << " s";
        }
        EXPECT_GT(tuned.State().locationSales[3], 0);
    }
}

TEST(Production, AShelfSellingDownMatchesTheLiteralForm) {
    // Three recipes of today's goods on the shelf and a batch of four, so that the first in turn gets two units and the
    // others one, and the turns come round every three sales; the first recipe runs down to a single unit at its turn.
    for (const int first : {9, 10, 11, 12}) {
        SCOPED_TRACE(testing::Message() << first << " units of the first recipe");
        SaveState state = ShopWith({1, 2});
        state.counter.level = 30;
        // Built before the shelf is stocked, only to tell today's prices, so that the lots below
        // match what the shop would craft now.
        const Economy today(state);
        ASSERT_EQ(Economy::CounterBatchSize(state.counter.level), 4);
        std::vector<ProductLot> lots;
        for (const auto& [recipe, units] : {std::pair{0, first}, {1, 40}, {2, 45}}) {
            lots.push_back({recipe, units, state.activeLocation, false, today.CraftedValue(recipe)});
        }
        state = Stocked(state, lots);
        Economy tuned(state);
        Economy literal(state);
        for (int tick = 0; tick < 4; ++tick) {
            tuned.Tick(20);
            Testing::LiteralShop(literal).Tick(20);
            ASSERT_TRUE(SameShop(literal.State(), tuned.State())) << "in tick " << tick;
        }
    }
}

TEST(Production, FramesSellWhatOneLongTickDoes) {
    Economy framed(ShopWith({1, 2}));
    Economy whole(ShopWith({1, 2}));
    for (int frame = 0; frame < 601 * 60; ++frame) framed.Tick(1.0 / 60);
    whole.Tick(601);
    // Compared without a tolerance: 36,060 frames must add up to the very same gold as one tick,
    // not just to nearly the same.
    EXPECT_EQ(framed.State().gold, whole.State().gold);
    EXPECT_EQ(framed.State().readyLots, whole.State().readyLots);
    EXPECT_EQ(framed.TotalProduced(), whole.TotalProduced());
}

TEST(Production, ABatchFillsInTurnFromTheCursor) {
    SaveState state = ShopWith({1, 2});
    // The turns start at recipe 1 and go on to 2 and 0. The first round takes one of each, which
    // uses up recipe 2; then 1 and 0 alternate until eight are loaded: four of recipe 1, one of 2
    // and three of 0. The last unit is of recipe 1, so the cursor stops at 2.
    state.roomProcessors[0] = {.level = 50, .cursor = 1};
    state.recipes[0].raw = 9;
    state.recipes[1].raw = 9;
    state.recipes[2].raw = 1;
    Economy game(state);
    game.Tick(Instant);
    const StationState& team = game.State().roomProcessors[0];
    EXPECT_THAT(team.cargo, ElementsAre(ProductLot{1, 4, 0, false, game.CraftedValue(1)},
                                        ProductLot{2, 1, 0, false, game.CraftedValue(2)},
                                        ProductLot{0, 3, 0, false, game.CraftedValue(0)}));
    EXPECT_EQ(team.cursor, 2);
    EXPECT_EQ(team.progress, 0);
}

TEST(Production, AJobKeepsItsSpeedAndPriceWhenTheModeChanges) {
    SaveState state = OpenShop();
    state.roomProcessors[0].level = 10;
    state.recipes[0].raw = 10;
    Economy game(state);
    game.SetSpecialization(0, WorkshopSpecialization::Speed);
    game.Tick(0.1);
    game.SetSpecialization(0, WorkshopSpecialization::Quality);
    // The first job takes 4 / 2.08 / 1.5, about 1.28 s, at the speed it started with, and 0.1 s of
    // that has passed. This tick ends just as it finishes, so its goods are out for delivery at
    // the old price of 5.4, while the next job has already started at double the price and a speed
    // of 0.75.
    game.Tick(4 / 2.08 / 1.5 - 0.1);
    EXPECT_DOUBLE_EQ(game.State().deliveries[0].cargo.at(0).unitValue, 5.4);
    EXPECT_DOUBLE_EQ(game.State().roomProcessors[0].cargo.at(0).unitValue, 10.8);
    EXPECT_EQ(game.State().roomProcessors[0].cycleSpeed, 0.75);
}

TEST(Production, ASalePaysStoredPricesAndCreditsWhereTheyWereMade) {
    // One sale clears both lots: 1 x 100 + 50 x 7 = 450 gold, whatever the goods would be worth
    // today.
    SaveState state = Stocked(OpenShop(), {{0, 1, 0, false, 100}, {0, 50, 2, true, 7}});
    state.counter.level = 300;
    // The 51 units take the total from 24 to 75, past 25, 50 and 75, which matches the 3 essence
    // expected below.
    state.totalSold = 24;
    Economy game(state);
    game.Tick(0.2);
    EXPECT_EQ(game.State().lifetimeGold, 450);
    EXPECT_THAT(game.State().locationSales, ElementsAre(1, 0, 50, 0, 0));
    EXPECT_EQ(game.RareTotalSold(0), 50);
    EXPECT_EQ(game.State().essence, 3);
}

TEST(Production, GoodsOfNoKnownLocationAreCreditedToTheFirstInBothForms) {
    // Loading puts such lots at the first market; these come in after it.
    for (const int stray : {-1, 5, 1000}) {
        SCOPED_TRACE(testing::Message() << "made at " << stray);
        SaveState state = Stocked(OpenShop(), {{0, 3, 1, false, 10}});
        state.counter.level = 300;
        Economy tuned(state);
        Economy literal(state);
        for (Economy* game : {&tuned, &literal}) game->State().shopLots.at(0).location = stray;
        tuned.Tick(0.2);
        Testing::LiteralShop(literal).Tick(0.2);
        EXPECT_THAT(tuned.State().locationSales, ElementsAre(3, 0, 0, 0, 0));
        EXPECT_THAT(tuned.State().locationEarnings, ElementsAre(30, 0, 0, 0, 0));
        EXPECT_TRUE(SameShop(literal.State(), tuned.State()));
    }
}

TEST(Production, SoldUnitsGoRoundTheOrdersThatWantThem) {
    // Only orders 1 and 3 ask for recipe 1. The three units go to 1, 3 and 1 again, which leaves
    // the cursor at 2, just after the last order served.
    SaveState state = Stocked(ShopWith({1}), {{1, 3, 0, false, 1}});
    state.counter.level = 25;
    Economy game(state);
    game.Tick(2);
    std::vector<int> delivered;
    for (const CustomerOrderState& order : game.State().orders) delivered.push_back(order.delivered);
    EXPECT_THAT(delivered, ElementsAre(0, 2, 0, 1, 0));
    EXPECT_EQ(game.State().orderCreditCursor, 2);
}

TEST(Production, AUnitWithoutALotTakesTodaysValue) {
    Economy game(OpenShop());
    // Raises the count without adding a lot. The delivery must still load the unit, and make up a
    // lot for it at today's value.
    game.State().recipes[0].ready = 1;
    game.Tick(Instant);
    EXPECT_THAT(game.State().deliveries[0].cargo, ElementsAre(ProductLot{0, 1, 0, false, game.ProductValue(0)}));
}

TEST(Production, TotalsSaturate) {
    SaveState state = OpenShop();
    // Each total starts one below its limit, so the first sale, worth more than 1 gold, reaches
    // the limit and later ones must not go past it.
    state.gold = state.lifetimeGold = Economy::MaxGold - 1;
    state.totalSold = state.recipes[0].totalProduced = CounterLimit - 1;
    state.recipes[0].totalCrafted = state.recipes[0].totalSold = CounterLimit - 1;
    Economy game(state);
    const OfflineResult result = game.AdvanceOffline(100);
    EXPECT_EQ(game.State().gold, Economy::MaxGold);
    // The result reports the single unit by which the total could still grow, not all that was
    // sold in 100 s.
    EXPECT_EQ(result.goodsSold, 1);
    EXPECT_EQ(result.goodsProduced, 1);
    EXPECT_EQ(game.State().recipes[0].totalCrafted, CounterLimit);
    EXPECT_EQ(game.State().recipes[0].totalSold, CounterLimit);
}

TEST(Taps, GiveAQuarterCycleAndThenCoolDown) {
    Economy game(OpenShop());
    // There is nothing to craft or sell yet, and a tap without work is refused.
    EXPECT_FALSE(game.TapRoomProcessor(0));
    EXPECT_FALSE(game.TapCounter());
    EXPECT_TRUE(game.TapProducer(0));
    EXPECT_EQ(game.ProducerProgress(0), 0.25);
    EXPECT_FALSE(game.TapProducer(0));
    // Long enough for the cooldown to end. The two quarter cycles and these 2 s together finish
    // one product, which gives the room something to work on.
    game.Tick(2);
    EXPECT_TRUE(game.TapProducer(0));
    EXPECT_EQ(game.TotalProduced(), 1);
    EXPECT_TRUE(game.TapRoomProcessor(0));
    EXPECT_EQ(game.ProcessingProgress(0), 0.25);
}

TEST(OfflineProgress, LongGapsAddUpInOneSummary) {
    Economy game(OpenShop());
    // Too short a gap to leave a summary. It is also shorter than the 15 s a first sale takes, so
    // the summary's sales and gold can be compared with the shop's totals further down.
    game.AdvanceOfflineWithSummary(10);
    EXPECT_FALSE(game.PendingOfflineSummary());

    // Only 28,800 s, or eight hours, of this gap are played.
    const OfflineResult first = game.AdvanceOfflineWithSummary(30'000);
    EXPECT_EQ(first.simulatedSeconds, 28'800);
    EXPECT_TRUE(first.capped);
    // Joins the summary still pending: 28,800 + 10.5 = 28,810.5 s. The summary stays marked as
    // capped although this gap was not.
    const OfflineResult second = game.AdvanceOfflineWithSummary(10.5);
    EXPECT_FALSE(second.capped);

    const OfflineSummary summary = game.PendingOfflineSummary().value();
    EXPECT_EQ(summary.SimulatedSeconds(), 28'810.5);
    EXPECT_EQ(summary.GoodsSold(), game.State().totalSold);
    EXPECT_EQ(summary.GoodsCrafted(), first.goodsCrafted + second.goodsCrafted);
    EXPECT_EQ(summary.EssenceEarned(), game.State().essence);
    EXPECT_NEAR(summary.GoldEarned(), game.State().gold - 40, 1e-6);
    EXPECT_TRUE(summary.Capped());
}

}  // namespace
}  // namespace Quorvel::Core
