/*
 * Checks which news the milestone watcher reports when the same shop is polled again and again: a
 * change is told once, and what was already so at the first poll is not told at all. Each test
 * changes the shop between polls, since the watcher compares what it sees with what it saw before.
 */
#include "Application/MilestoneWatcher.h"

#include <gmock/gmock.h>

#include "Application/SampleShops.h"

namespace Quorvel::Testing {
namespace {

using Core::Economy;
using testing::ElementsAre;
using testing::IsEmpty;

class Milestones : public testing::Test {
protected:
    // Joins title and detail into one line, so that a test can compare both and see from an empty
    // list that nothing was said.
    std::vector<std::string> Poll() {
        std::vector<std::string> heard;
        watcher.Poll(game,
                     [&](const Runtime::ShopMilestone& news) { heard.push_back(news.Title + ": " + news.Detail); });
        return heard;
    }

    std::shared_ptr<Economy> game = std::make_shared<Economy>(ShopWith(1000));
    MilestoneWatcher watcher;
};

TEST_F(Milestones, EachOrderIsAnnouncedOnceUnlessItWasReadyAtFirstSight) {
    CompleteOrder(*game, 0);
    EXPECT_THAT(Poll(), IsEmpty());
    EXPECT_THAT(Poll(), IsEmpty());
    ASSERT_TRUE(game->ClaimOrder(0));
    // This poll lets the watcher see the new, unfinished order. Without it the completion below
    // would not count as a change.
    Poll();

    CompleteOrder(*game, 0);
    const auto& order = game->State().orders[0];
    EXPECT_THAT(Poll(), ElementsAre("Order complete: " + std::to_string(order.quantity) + " × " +
                                    game->ProductName(order.recipe) + " ready to claim. " + DescribeNextOrder(*game)));
    EXPECT_THAT(Poll(), IsEmpty());
}

TEST_F(Milestones, AManagerIsAnnouncedWhenItsCooldownEndsAndAGoalWhenItIsReached) {
    Poll();
    ASSERT_TRUE(game->HireManager(0));
    EXPECT_THAT(Poll(), testing::Not(testing::Contains(testing::StartsWith("Manager"))));
    ASSERT_TRUE(game->ActivateManager(0));
    EXPECT_THAT(Poll(), IsEmpty());
    // Replaces the manager's whole state, so everything but the hiring returns to its default and
    // the cooldown is over.
    game->State().managers[0] = {.hired = true};
    EXPECT_THAT(Poll(), ElementsAre("Manager ready: " + Economy::ManagerDefinitions[0].name +
                                    " can cast again. Open Managers to activate."));
    game->State().totalSold = 1000;
    EXPECT_THAT(Poll(), testing::Contains("Achievement ready: " + Economy::Goals[0].title + " · Collect in Goals"));
    EXPECT_THAT(Poll(), IsEmpty());
}

TEST_F(Milestones, AnotherEconomyAtTheSameAddressIsStillAFirstSight) {
    Economy place(ShopWith(0));
    // Each call makes a new owner of the same address, with a deleter that does nothing because
    // the economy lives on the stack. Comparing addresses alone would take the second for the
    // first.
    const auto own = [&] { return std::shared_ptr<Economy>(&place, [](Economy*) {}); };
    game = own();
    Poll();
    game = own();
    CompleteOrder(place, 0);
    EXPECT_THAT(Poll(), IsEmpty());
}

TEST_F(Milestones, TheNextOrderIsTheFirstOfThoseFurthestAlong) {
    auto& orders = game->State().orders;
    CompleteOrder(*game, 0);
    // 3 of 10 and 6 of 20 are equally far along, so the lower slot wins. Slot 0 is finished and no
    // longer counts as next.
    orders[2].quantity = 10, orders[2].delivered = 3;
    orders[4].quantity = 20, orders[4].delivered = 6;
    EXPECT_EQ(DescribeNextOrder(*game), "Next: " + game->ProductName(0) + " · 3/10 sold");
    for (int slot = 0; slot < Economy::OrderSlotCount; ++slot) CompleteOrder(*game, slot);
    EXPECT_EQ(DescribeNextOrder(*game), "Claim an order to receive the next request.");
}

}  // namespace
}  // namespace Quorvel::Testing
