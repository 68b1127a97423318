/*
 * Walks the advisor through its order of preference: the tour, a finished order, a locked recipe,
 * a new location and at last renovation. Each test meets or removes one condition at a time and
 * looks at which goal takes its place. The last test checks the numbering of the stations.
 */
#include "Application/NextGoalAdvisor.h"

#include <gmock/gmock.h>

#include "Application/SampleShops.h"
#include "Application/ShopStations.h"

namespace Quorvel::Testing {
namespace {

using Core::Economy;
using Runtime::NextGoalKind;
using Runtime::NextGoalAdvisor::Evaluate;
using testing::StartsWith;

// With no recipe left to unlock, the advisor moves on to the goals that rank below recipes.
Economy WithEveryRecipe() {
    Economy game(ShopWith(0));
    for (auto& recipe : game.State().recipes) recipe.unlocked = true;
    return game;
}

TEST(NextGoalAdvisor, TheTourComesFirstAndThenTheLowestFinishedOrder) {
    EXPECT_EQ(Evaluate(nullptr).Title, "Your next step");
    Economy closed;
    closed.State().tutorialStep = 3;
    EXPECT_EQ(Evaluate(&closed).Kind, NextGoalKind::Tutorial);
    EXPECT_DOUBLE_EQ(Evaluate(&closed).Progress, 3.0 / 7);

    Economy game(ShopWith(0));
    // The higher slot is finished first, so the result shows that the slot number decides and not
    // the order of completion.
    CompleteOrder(game, 3);
    CompleteOrder(game, 1);
    game.State().orders[1].essenceReward = 2;
    // Amounts are cut and not rounded, so 9,999.9 stays below 10K. A zero after the point is
    // dropped, and T is the largest unit, so 1e15 reads 1000T.
    const std::pair<double, std::string> amounts[] = {{9'999.9, "9,999"},  {10'000, "10K"}, {12'345, "12.3K"},
                                                      {2'540'000, "2.5M"}, {1e9, "1B"},     {1e15, "1000T"}};
    for (const auto& [gold, text] : amounts) {
        game.State().orders[1].goldReward = gold;
        EXPECT_EQ(Evaluate(&game).Requirement, text + " g · 2 essence · 1 gem");
    }
    EXPECT_EQ(Evaluate(&game).TargetId, 1);
}

TEST(NextGoalAdvisor, ARecipeThatCanBeUnlockedBeatsACheaperOneThatCannot) {
    Economy game = WithEveryRecipe();
    auto& state = game.State();
    const int cheap = 1;
    const int dear = 4;
    ASSERT_LT(game.RecipeUnlockCost(cheap), game.RecipeUnlockCost(dear));
    // The two recipes must depend on different sales, or meeting the condition of one would unlock
    // the other as well.
    ASSERT_NE(game.PrerequisiteForLocation(cheap), game.PrerequisiteForLocation(dear));
    state.recipes[cheap].unlocked = state.recipes[dear].unlocked = false;
    state.gold = 1e9;
    // Gold is plentiful but neither has its sales, so the cheaper one is shown, with no progress.
    EXPECT_EQ(Evaluate(&game).TargetId, cheap);
    EXPECT_EQ(Evaluate(&game).Progress, 0);

    state.recipes[game.PrerequisiteForLocation(dear)].totalSold = 12'345;
    const auto goal = Evaluate(&game);
    EXPECT_EQ(goal.TargetId, dear);
    EXPECT_THAT(goal.Requirement, testing::MatchesRegex("Gold 1B/.* · Sales 12.3K/.*"));
    // The detail gives the sales in full where the requirement shortens them to 12.3K.
    EXPECT_THAT(goal.Detail, testing::HasSubstr(" sold: 12345 / "));
    EXPECT_TRUE(goal.Ready);
}

TEST(NextGoalAdvisor, ALocationNamesItsFirstUnmetConditionAndRenovationComesLast) {
    Economy game = WithEveryRecipe();
    auto& state = game.State();
    const auto& place = Economy::LocationDefinitions[1];
    EXPECT_THAT(Evaluate(&game).Requirement, StartsWith("Counter level 1 / "));
    // Each step meets the condition just named, and the next in line must then appear: counter,
    // sales, orders, gold.
    state.counter.level = place.requiredCounterLevel;
    EXPECT_THAT(Evaluate(&game).Requirement, StartsWith("Previous market sales 0 / "));
    state.locationSales[0] = place.requiredPreviousSales;
    EXPECT_THAT(Evaluate(&game).Requirement, StartsWith("Orders claimed 0 / "));
    state.completedOrders = place.requiredOrders;
    EXPECT_THAT(Evaluate(&game).Requirement, StartsWith("Gold 40 / "));
    // The sample shop's 40 gold is untouched, so the progress is 40 divided by the price.
    EXPECT_DOUBLE_EQ(Evaluate(&game).Progress, 40 / place.unlockCost);

    state.unlockedLocations.assign(Economy::LocationCount, true);
    EXPECT_EQ(Evaluate(&game).Kind, NextGoalKind::Renovation);
    state.renovations = 1000;
    EXPECT_EQ(Evaluate(&game).Title, "Your shop is thriving");
}

TEST(ShopStations, EveryStationHasExactlyOneRole) {
    using namespace Runtime::ShopStations;
    // The loop goes one beyond each end, where a number must have no role at all.
    for (int station = -1; station <= StationCount; ++station) {
        const int roles = (ProducerRecipe(station) >= 0) + (CraftRoom(station) >= 0) + (station == Counter);
        EXPECT_EQ(roles, IsStation(station) ? 1 : 0) << station;
    }
    // Recipe 7 lies five stations on and recipe 19 six, so no single offset gives both. Recipe 20
    // has no station.
    EXPECT_EQ(ProducerStation(7), 12);
    EXPECT_EQ(ProducerStation(19), 25);
    EXPECT_EQ(ProducerStation(20), -1);
}

}  // namespace
}  // namespace Quorvel::Testing
