/*
 * Checks what moves a player forward: the tutorial, orders, goals, renovation and further
 * locations. Tests set up a SaveState at or just short of a requirement, build an Economy from it,
 * and check both the answer of a call and the state it leaves. Refusals are checked next to
 * successes, often one unit apart. Where a call should leave most of the shop alone, the test
 * copies the earlier state, changes the few fields that may differ, and compares the whole with
 * SameShop.
 */
#include <gmock/gmock.h>

#include "Core/TutorialProgress.h"
#include "ShopChecks.h"
#include "Support/Shops.h"

namespace Quorvel::Core {
namespace {

using Testing::CappedShop;
using testing::Each;
using testing::ElementsAre;
using testing::Field;
using Testing::OpenShop;

void Fulfil(Economy& game, int slot) {
    // Marks the order as delivered without any sale, so gold, essence and sales totals stay as
    // they were. The slot must be a valid index.
    game.State().orders[slot].delivered = game.State().orders[slot].quantity;
}

std::vector<int> OfOrders(const SaveState& state, int CustomerOrderState::*field) {
    std::vector<int> values;
    for (const CustomerOrderState& order : state.orders) values.push_back(order.*field);
    return values;
}

TEST(Tutorial, OnlyFinishingItOpensTheShop) {
    SaveState state;
    EXPECT_FALSE(TutorialProgress::Advance(state) || TutorialProgress::Replay(state));
    ASSERT_TRUE(TutorialProgress::Start(state));
    // Five advances lead from the first lesson to the last. In each lesson before the last,
    // finishing, skipping and starting over are refused; each call in the chain runs only because
    // the one before it returned false.
    for (int lesson = 1; lesson < 6; ++lesson) {
        EXPECT_FALSE(TutorialProgress::Finish(state) || TutorialProgress::Skip(state) ||
                     TutorialProgress::Start(state));
        ASSERT_TRUE(TutorialProgress::Advance(state));
    }
    EXPECT_FALSE(TutorialProgress::Advance(state));
    ASSERT_TRUE(TutorialProgress::Finish(state));
    EXPECT_THAT(state.ownedThemes, ElementsAre(true, false, true, false));

    ASSERT_TRUE(TutorialProgress::Replay(state));
    EXPECT_TRUE(state.shopOpened);
    // Skipping, refused during the first run, is allowed in a replay, because the shop is already
    // open.
    EXPECT_TRUE(TutorialProgress::Skip(state));
    EXPECT_EQ(state.tutorialStep, 7);
}

TEST(Orders, AreSizedToTheShopAndSpreadOverItsRecipes) {
    const SaveState fresh = Economy().State();
    EXPECT_EQ(fresh.orders[0], (CustomerOrderState{1, 0, 9, 0, 1, 25, "Mira the Herbalist"}));
    // Without upgrades the five orders are small. The quick shop below, with its first recipe,
    // team and counter at level 25, gets 120 where this one gets 9.
    EXPECT_THAT(OfOrders(fresh, &CustomerOrderState::quantity), ElementsAre(9, 6, 3, 3, 3));
    EXPECT_THAT(OfOrders(ShopWith({1}), &CustomerOrderState::recipe), ElementsAre(0, 1, 0, 1, 0));

    SaveState quick;
    quick.recipes[0].level = quick.roomProcessors[0].level = quick.counter.level = 25;
    const SaveState placed = Economy(quick).State();
    EXPECT_THAT(OfOrders(placed, &CustomerOrderState::quantity), ElementsAre(120, 86, 37, 35, 35));
    EXPECT_THAT(OfOrders(placed, &CustomerOrderState::essenceReward), ElementsAre(3, 3, 2, 2, 2));
}

TEST(Orders, AClaimPaysAndBringsTheNextCustomer) {
    Economy game(OpenShop());
    EXPECT_FALSE(game.ClaimOrder(0));
    Fulfil(game, 0);
    ASSERT_TRUE(game.ClaimOrder(0));
    const SaveState& state = game.State();
    // The starting 40 gold and the order's reward of 25. The reward does not count towards
    // lifetime gold, which stays at 0.
    EXPECT_EQ(state.gold, 65);
    EXPECT_EQ(state.lifetimeGold, 0);
    EXPECT_THAT((std::array{state.essence, state.gems, state.completedOrders}), Each(1));
    EXPECT_EQ(state.orders[0].customer, "Luna the Archivist");
    EXPECT_EQ(game.LastCustomizationUnlock(), "Moonleaf Planter");
    EXPECT_EQ(game.NextDecorOrderName(), "Copper Lantern");
    EXPECT_EQ(game.RareDiscoveryProgress(2), "1 / 10 orders completed");
}

TEST(Orders, ClaimingAllKeepsTheNewsOfAnEarlierClaim) {
    SaveState state = OpenShop();
    state.completedOrders = 5;
    Economy game(state);
    EXPECT_EQ(game.LastDiscovery(), "");
    // With five orders completed before, these become the sixth and seventh claims.
    Fulfil(game, 1);
    Fulfil(game, 4);
    EXPECT_EQ(game.ReadyOrderCount(), 2);
    EXPECT_EQ(game.ClaimAllOrders(), 2);
    // The text must still name what either claim brought; a second claim that cleared the news of
    // the first would lose part of it.
    EXPECT_EQ(game.LastDiscovery(), "Teleport Scroll");
    EXPECT_EQ(game.LastCustomizationUnlock(), "Vuruvov Library + Enchanted Bookshelf");
    // Claiming with nothing ready pays nothing, and clears the news of the call before.
    EXPECT_EQ(game.ClaimAllOrders(), 0);
    EXPECT_EQ(game.LastDiscovery() + game.LastCustomizationUnlock(), "");
}

TEST(Goals, TellTheirProgressAndPayOnce) {
    // One pair for each goal, in goal order: the text in a new shop, then the text in a capped
    // one. The loop indexes this list up to GoalCount, so a new goal needs a new pair.
    const std::pair<const char*, const char*> texts[]{
        {"0 / 25 sold", "25 / 25 sold"},       {"1 / 10 levels", "10 / 10 levels"},
        {"Torchcap locked", "Ready"},          {"0 / 1 manager", "10 / 1 manager"},
        {"Stardust locked", "Ready"},          {"0 / 3 research levels", "3 / 3 research levels"},
        {"1 / 16 recipes", "16 / 16 recipes"}, {"0 / 1 renovation", "1 / 1 renovation"}};
    Economy early(OpenShop());
    Economy late(CappedShop());
    const int essence = late.State().essence;
    for (int goal = 0; goal < Economy::GoalCount; ++goal) {
        EXPECT_EQ(early.GoalProgress(goal), texts[goal].first);
        EXPECT_FALSE(early.ClaimGoal(goal));
        EXPECT_EQ(late.GoalProgress(goal), texts[goal].second);
        EXPECT_TRUE(late.ClaimGoal(goal));
        EXPECT_FALSE(late.ClaimGoal(goal));
        EXPECT_EQ(late.GoalProgress(goal), "Claimed");
    }
    // The eight goals pay 40 essence between them, and the refused second claims add nothing.
    EXPECT_EQ(late.State().essence, essence + 40);
}

TEST(Renovation, ResetsTheActiveShopAndNothingElse) {
    Economy game(CappedShop());
    game.AdvanceOfflineWithSummary(11);
    // Keeps hold of the state from before. Renovating must put a new state in its place instead of
    // changing this shared one, or the comparison below would have nothing to compare with.
    const auto old = game.SharedState();
    const double value = game.ProductValue(0);
    ASSERT_TRUE(game.Renovate());
    ASSERT_NE(old.get(), &game.State());

    const SaveState fresh;
    SaveState expected = *old;
    expected.gold = 40;
    expected.runGoldEarned = 0;
    expected.renovations = 2;
    expected.recipes = fresh.recipes;
    for (int recipe = 0; recipe < Economy::RecipeCount; ++recipe) {
        // Research is the one part of a recipe that outlasts a renovation; the rest goes back to
        // that of a new shop.
        expected.recipes[recipe].researchLevel = old->recipes[recipe].researchLevel;
    }
    // Teams and deliveries are stations of the same type, and both lists must end up like new
    // deliveries.
    expected.roomProcessors = expected.deliveries = fresh.deliveries;
    expected.counter = {};
    expected.managers.assign(Economy::ManagerCount, {.hired = true});
    expected.readyLots = expected.shopLots = {};
    // Taken from the game itself, so SameShop says nothing about the orders. They are checked
    // after it: five new ones, all for recipe 0, the only one open again.
    expected.orders = game.State().orders;
    expected.orderSequence += 5;
    EXPECT_TRUE(SameShop(expected, game.State()));
    EXPECT_THAT(game.State().orders, Each(Field(&CustomerOrderState::recipe, 0)));
    // The bonus grows from 1.5 with one renovation to 2 with two, so the old value is divided by
    // the one and multiplied by the other.
    EXPECT_DOUBLE_EQ(game.ProductValue(0), value * 2 / 1.5);
}

TEST(Renovation, AsksForMoreEachTimeUpToItsCap) {
    Economy game(CappedShop());
    SaveState& state = game.State();
    state.renovations = 999;
    // One gold short of what the thousandth renovation asks for.
    state.runGoldEarned = 5e10 - 1;
    EXPECT_FALSE(game.CanRenovate());
    state.runGoldEarned = 5e10;
    EXPECT_TRUE(game.CanRenovate());
    // Once access to room 3 is kept, the same gold is no longer enough.
    state.retainedRoomAccess[3] = true;
    EXPECT_FALSE(game.CanRenovate());
    state.retainedRoomAccess[3] = false;
    state.renovations = 1000;
    // At 1000 renovations even the most gold a shop can hold does not allow another.
    state.runGoldEarned = Economy::MaxGold;
    EXPECT_FALSE(game.CanRenovate());
}

TEST(Locations, OpenInOrderOnceEveryRequirementIsMet) {
    SaveState ready = OpenShop();
    ready.counter.level = 25;
    // Every requirement is met exactly, so lowering any one of them by 1 must close the way.
    ready.locationSales = {250, 1234};
    ready.completedOrders = 3;
    ready.gold = 5e7;
    for (void (*fallShort)(SaveState&) :
         {+[](SaveState& s) { --s.counter.level; }, +[](SaveState& s) { --s.locationSales[0]; },
          +[](SaveState& s) { --s.completedOrders; }, +[](SaveState& s) { --s.gold; }}) {
        SaveState state = ready;
        fallShort(state);
        EXPECT_FALSE(Economy(state).CanUnlockLocation(1));
    }
    Economy game(ready);
    EXPECT_EQ(game.LocationRequirements(2),
              "Counter level 25 / 75\nMoonharbor Docks goods sold: 1,234 / 1,000\nOrders claimed: 3 / 10\n"
              "Unlock: 500,000,000 gold\nOpen Moonharbor Docks first");
    EXPECT_FALSE(game.TravelToLocation(1));
    ASSERT_TRUE(game.UnlockLocation(1));
    // The price was exactly the 50,000,000 in hand. Unlocking does not travel: the first location
    // stays active.
    EXPECT_EQ(game.State().gold, 0);
    EXPECT_EQ(game.State().activeLocation, 0);
}

TEST(Locations, EachKeepsItsOwnShopWhichPausesMeanwhile) {
    SaveState state = ShopWith({1});
    state.unlockedLocations[1] = true;
    Economy game(state);
    game.HireManager(0);
    game.ActivateManager(0);
    game.Tick(20);
    const SaveState home = game.State();

    ASSERT_TRUE(game.TravelToLocation(1));
    EXPECT_EQ(game.CountUnlocked(), 1);
    EXPECT_EQ(game.CountManagers(), 0);
    EXPECT_EQ(game.ProductName(0), "Tideleaf Tonic");
    // Order numbers go on from the five given out at home, which is why the expected state below
    // has a sequence of 10 although the rest of the home shop stood still.
    EXPECT_THAT(OfOrders(game.State(), &CustomerOrderState::id), ElementsAre(6, 7, 8, 9, 10));
    // Ends before the new shop makes a sale, so the shared gold still matches what was there on
    // leaving home.
    game.Tick(14);

    ASSERT_TRUE(game.TravelToLocation(0));
    EXPECT_TRUE(game.HasStoredLocationShop(1));
    EXPECT_EQ(game.LocationStockCount(1), 2);
    SaveState expected = home;
    expected.orderSequence = 10;
    expected.locationShops[1] = game.State().locationShops[1];
    EXPECT_TRUE(SameShop(expected, game.State()));
}

TEST(Locations, ALotIsNamedAtTheLocationItsSaleCountsFor) {
    // A lot of no known location sells as the first market's, and so is named there.
    const Economy game(OpenShop());
    const std::pair<ProductLot, std::string> cases[]{
        {{.recipe = 0, .location = 1}, "Tideleaf Tonic"},
        {{.recipe = 0, .location = 5}, "Moonleaf Tonic"},
        {{.recipe = 0, .location = -1}, "Moonleaf Tonic"},
        {{.recipe = 4, .location = 1, .rare = true}, "Teleport Scroll · Moonharbor Docks"},
        {{.recipe = 4, .location = 9, .rare = true}, "Teleport Scroll · Vazizezav Market"},
        {{.recipe = Economy::RecipeCount, .location = 0}, ""},
    };
    for (const auto& [lot, name] : cases) EXPECT_EQ(game.LotProductName(lot), name) << lot.location;
}

TEST(Locations, PrerequisitesSkipRoomsThatAreNotOffered) {
    SaveState state = OpenShop();
    state.unlockedLocations.assign(Economy::LocationCount, true);
    state.activeLocation = 3;
    EXPECT_EQ(Economy(state).PrerequisiteForLocation(5), 3);
    EXPECT_EQ(Economy(state).OfferedRecipeCount(), 16);

    // Having recipe 4 unlocked gives access to room 1 when the shop is loaded. Its four recipes
    // raise the offer from 16 to 20, and the prerequisite of 5 moves from 3 to 4.
    for (const int recipe : {1, 2, 3, 4}) state.recipes[recipe].unlocked = true;
    const Economy inherited(state);
    EXPECT_THAT(inherited.State().retainedRoomAccess, ElementsAre(false, true, false, false, false));
    EXPECT_EQ(inherited.PrerequisiteForLocation(5), 4);
    EXPECT_EQ(inherited.OfferedRecipeCount(), 20);
}

TEST(Locations, ABadgeCanBeClaimedFromAfar) {
    EXPECT_EQ(Economy(OpenShop()).LocationAchievementProgress(0), "Counter 1/100 | Products 1/16 | Sold 0/1000");
    Economy game(CappedShop());
    const int gems = game.State().gems;
    ASSERT_TRUE(game.ClaimLocationAchievement(2));
    EXPECT_EQ(game.State().gems, gems + 15);
    EXPECT_EQ(game.LocationAchievementProgress(2), "Badge earned");
    EXPECT_FALSE(game.ClaimLocationAchievement(2));
    // One level short of the 100 a badge needs, in the stored shop of a location that is not
    // active.
    game.State().locationShops[3].counter.level = 99;
    EXPECT_FALSE(game.ClaimLocationAchievement(3));
}

}  // namespace
}  // namespace Quorvel::Core
