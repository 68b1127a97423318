/*
 * Plays shop commands through App() and checks the traces they leave: the returned bool, the live
 * state, the stored save, the tones, the notices and the events. A test starts a shop with Play,
 * may make the disk fail or set its operation count to zero, issues commands, and then often
 * compares State() with a copy taken beforehand. Most tests start from RichShop, so that a refusal
 * comes from the arguments or the disk and not from a shop that has nothing to offer. What Play
 * itself may have logged or counted has to be cleared between Play and the command under test.
 */
#include <fmt/core.h>

#include "Application/SessionFixture.h"
#include "Application/ShopVerbs.h"
#include "Core/SaveJson.h"

namespace Quorvel::Testing {
namespace {

using Core::Economy;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::MatchesRegex;
using Commands = SessionFixture;

constexpr const char* Click = "soft spell";
constexpr const char* Chime = "gold chime";

/// A shop in which every command has something to do.
Core::SaveState RichShop() {
    Economy game(ShopWith(1000, 1e9));
    auto& state = game.State();
    for (int recipe = 0; recipe < Economy::RecipeCount; ++recipe) {
        // A recipe that the game does not offer stays locked, so the shop remains one that play
        // could reach.
        state.recipes[recipe].unlocked = game.IsRecipeOffered(recipe);
    }
    state.essence = 100;
    state.runGoldEarned = 1e9;
    state.totalSold = state.recipes[0].totalSold = state.locationSales[0] = 1'000'000;
    state.locationEarnings[0] = 1e9;
    state.counter.level = state.roomProcessors[0].level = 100;
    state.completedOrders = 50;
    state.rareRecipes[0] = true;
    // Manager 1 is the one that the Boost case uses, while manager 0 is left unhired for the Hire
    // case.
    state.managers[1].hired = true;
    state.offlineSummary = {.simulatedSeconds = 60};
    // Exactly two orders are made ready, which is where "2 orders collected" comes from; order 2
    // stays open for the test that completes it later.
    CompleteOrder(game, 0);
    CompleteOrder(game, 1);
    // The state is a reference into the local game, so returning it by value copies it out before
    // the game is destroyed.
    return state;
}

// Runs one successful call for each row of the table, on a fresh shop, and expects exactly one
// tone and one notice from it. MatchesRegex has to match the whole notice, so a pattern that
// leaves the rest of the text open ends in ".*".
TEST_F(Commands, EachVerbSoundsTellsAndSaves) {
    const struct {
        VerbName verb;
        int target, amount;
        const char* tone;
        std::string notice;
    } cases[] = {
        {Verbs::Upgrade, 0, 10, Click, R"(Production increased · [0-9.]+/s \(3\))"},
        {Verbs::Upgrade, 6, 1, Click, "Crafting increased · .*"},
        {Verbs::Upgrade, 7, -1, Click, "Sales increased · .*"},
        {Verbs::Hire, 0, 1, Click, Economy::ManagerDefinitions[0].name + " joined your team!.*"},
        {Verbs::Boost, 1, 1, Click,
         Economy::ManagerDefinitions[1].name + " cast a [0-9.]+× boost for [0-9]+ seconds!.*"},
        {Verbs::Unlock, 1, 1, Chime, ".+ added to the production chain.*"},
        {Verbs::Research, 0, 1, Click, "Recipe improved.*"},
        {Verbs::Claim, 0, 1, Chime, R"(Guild reward collected! \(5\))"},
        {Verbs::Order, 1, 1, Chime, R"(Next: [0-9]+ × .+ \(6\))"},
        {Verbs::OrdersAll, 0, 1, Chime, R"(2 orders collected · Next: .+ sold.* \(8\))"},
        {Verbs::Specialize, 0, 2, Click, "Workshop specialization changed.*"},
        {Verbs::Rare, 0, 1, Click, "Rare crafting selected.*"},
        {Verbs::GemPreview, 2, 1, Click, "Preview gems added.*"},
        {Verbs::RewardPreview, 0, 1, Click, "Optional reward preview.*"},
        {Verbs::ProductionBoost, 0, 1, Click, "2× ingredient production.*"},
        {Verbs::CosmeticBundle, 0, 1, Click, R"(Cosmetic bundle unlocked!.* \(8\))"},
        {Verbs::Theme, 3, 1, Click, Economy::ThemeNames[3] + " theme applied.*"},
        {Verbs::Renovate, 0, 1, Click, "Shop renovated!.*"},
    };
    for (const auto& [verb, target, amount, tone, notice] : cases) {
        SCOPED_TRACE(verb.Text());
        Play(RichShop());
        // RichShop has unlocked the offered recipes already, so the target is locked again to give
        // Unlock something to do.
        if (verb == Verbs::Unlock) State().recipes[target].unlocked = false;
        // Plain auto makes a copy here; a reference would follow the command's changes and the
        // comparison below would compare the state with itself.
        const auto before = State();
        // Station 3 is a marker: a command has to leave the player there, except Renovate, which
        // moves the screen to 7.
        Screen().station = 3;
        EXPECT_TRUE(App().Act(verb, target, amount));
        EXPECT_NE(State(), before);
        EXPECT_EQ(Stored(), Economy(State()).State());
        EXPECT_THAT(Tones(), ElementsAre(tone));
        EXPECT_THAT(Screen().notices, ElementsAre(MatchesRegex(notice)));
        EXPECT_EQ(Screen().station, verb == Verbs::Renovate ? 7 : 3);
    }
}

// Sends targets on both sides of the valid range, -1 and 26, to the verbs that heed their target.
// The four that ignore it are left out, since they would succeed. The single tone and the single
// notice expected at the end also prove that the other refusals were silent.
TEST_F(Commands, ARefusalLeavesNoTraceAndATapIsNotSaved) {
    Play(RichShop());
    const auto before = State();
    // Reset after Play, so the zero expected at the end covers the refusals and the tap alike.
    disk.operations = 0;
    for (const VerbName verb : {Verbs::Tap, Verbs::Upgrade, Verbs::Hire, Verbs::Boost, Verbs::Unlock, Verbs::Research,
                                Verbs::Claim, Verbs::Order, Verbs::Specialize, Verbs::Rare, Verbs::GemPreview,
                                Verbs::CosmeticBundle, Verbs::Theme, VerbName{"dance"}}) {
        EXPECT_FALSE(App().Act(verb, -1)) << verb.Text();
        EXPECT_FALSE(App().Act(verb, 26)) << verb.Text();
    }
    EXPECT_FALSE(App().Act(Verbs::Rare, 0, 2));
    EXPECT_FALSE(App().TravelToLocation(5));
    EXPECT_FALSE(App().ClaimLocationAchievement(4));
    // Room 6 and style 3 lie one past values that are accepted: another test applies (5, 2, 1)
    // with success.
    EXPECT_FALSE(App().ApplyRoomStyle(6, 0, 0));
    EXPECT_FALSE(App().ApplyRoomStyle(0, 3, 0));
    // The four calls fail for different reasons: an unknown role, five choices where six are
    // needed, a choice of 99, and a blank name. The blank name is the one that tells the player
    // why.
    EXPECT_FALSE(App().CustomizeMaster("Ada", "Wizard", std::array{0, 0, 0, 0, 0, 0}));
    EXPECT_FALSE(App().CustomizeMaster("Ada", "Shop Manager", std::array{0, 0, 0, 0, 0}));
    EXPECT_FALSE(App().CustomizeMaster("Ada", "Shop Manager", std::array{0, 0, 0, 0, 0, 99}));
    EXPECT_FALSE(App().CustomizeMaster(" ", "Shop Manager", std::array{1, 0, 0, 0, 0, 0}));
    EXPECT_EQ(State(), before);

    // A tap is accepted and clicks, yet it must not touch the disk.
    EXPECT_TRUE(App().Act(Verbs::Tap, 0));
    EXPECT_EQ(disk.operations, 0);
    EXPECT_THAT(Tones(), ElementsAre(Click));
    EXPECT_THAT(Screen().notices, ElementsAre("Enter a name for your shopkeeper before saving. (5)"));
}

// An unknown verb is logged whether or not the shop is open, but the player gets a notice only
// while the opening tour is unfinished.
TEST_F(Commands, AVerbWithoutARowIsLoggedAsAFaultAndRefused) {
    for (const bool open : {true, false}) {
        SCOPED_TRACE(open);
        Core::SaveState shop = RichShop();
        shop.shopOpened = open;
        Play(shop);
        const auto before = State();
        host.errors.clear();
        EXPECT_FALSE(App().Act(VerbName{"dance"}, 1));
        EXPECT_THAT(host.errors, ElementsAre("ShopApp::Act was given \"dance\", which is no verb of the table."));
        EXPECT_EQ(State(), before);
        EXPECT_THAT(Tones(), IsEmpty());
        const std::vector<std::string> refusal{"Finish the opening tour to start your shop. (5)"};
        EXPECT_EQ(Screen().notices, open ? std::vector<std::string>{} : refusal);
    }
}

// Takes target 0 as the reference run and repeats the command with targets that other verbs would
// refuse. Each run needs its own Play and the same clock, or leftovers and time stamps would
// differ between runs.
TEST_F(Commands, AVerbThatIgnoresItsTargetDoesTheSameWithAnyTarget) {
    std::vector<std::string_view> ignoring;
    for (const VerbName verb : Verbs::All) {
        if (!FindVerb(verb)->ignoresTarget) continue;
        SCOPED_TRACE(verb.Text());
        ignoring.push_back(verb.Text());
        const auto act = [&](int target) {
            Play(RichShop());
            host.clock.SetUtcNow(SomeMoment);  // Each save is stamped with the time.
            return App().Act(verb, target);
        };
        ASSERT_TRUE(act(0));
        // The tuple holds copies, which must outlive the Play calls of the runs below.
        const auto [state, tones, notices, heard] = std::tuple(State(), Tones(), Screen().notices, events);
        for (const int target : {-1, 3, 26, 1000}) {
            EXPECT_TRUE(act(target)) << target;
            EXPECT_EQ(State(), state) << target;
            EXPECT_EQ(Tones(), tones) << target;
            EXPECT_EQ(Screen().notices, notices) << target;
            EXPECT_EQ(events, heard) << target;
        }
    }
    // Pins the flagged verbs in the order of Verbs::All, so setting or clearing ignoresTarget on a
    // verb fails here until the list is changed too.
    EXPECT_THAT(ignoring, ElementsAre("orders-all", "reward-preview", "production-boost", "renovate"));
}

// Covers both ways in, the verb and the direct method, as they must agree that nothing ready means
// a silent false.
TEST_F(Commands, CollectingWithNothingReadyNeitherSoundsNorSaves) {
    Play(ShopWith(0));
    const auto before = State();
    disk.operations = 0;
    EXPECT_FALSE(App().Act(Verbs::OrdersAll));
    EXPECT_FALSE(App().CollectAllAvailableOrders());
    EXPECT_EQ(State(), before);
    EXPECT_EQ(disk.operations, 0);
    EXPECT_THAT(Tones(), IsEmpty());
    EXPECT_THAT(Screen().notices, IsEmpty());
}

// These commands stay applied when their save fails: the events still report the gain, and the
// failure shows in SaveStatus.
TEST_F(Commands, EventsCarryWhatWasGainedEvenWhenTheSaveFails) {
    Core::SaveState state = ShopWith(0, 100'000);
    state.recipes[0].totalSold = 1000;
    state.completedOrders = 2;
    state.orders[0].goldReward = 128;
    Play(state);
    disk.FailEverything();

    // Read before the upgrade, because the event names the rate on both sides of it.
    const double slow = App().Game().SellingRate();
    App().Act(Verbs::Upgrade, 7);
    EXPECT_THAT(events, ElementsAre(fmt::format("upgraded 7 from {} to {}", slow, App().Game().SellingRate())));

    events.clear();
    App().Act(Verbs::Unlock, 1);
    EXPECT_EQ(events.at(0), "New item unlocked at 1: " + App().Game().ProductName(1));

    events.clear();
    CompleteOrder(App().Game(), 0);
    State().gold = 0;
    // Copied, since claiming puts the next order into the same slot; the reference taken after the
    // claim reads that new order.
    const auto claimed = State().orders[0];
    App().Act(Verbs::Order, 0);
    const auto& next = State().orders[0];
    EXPECT_EQ(events.at(0), fmt::format("reward {} {} 1", claimed.goldReward, claimed.essenceReward));
    EXPECT_EQ(events.at(1),
              fmt::format("Order claimed at 7: Next: {} × {} · Discovered {} · New decoration", next.quantity,
                          App().Game().ProductName(next.recipe), Economy::RareRecipeName(0)));
    EXPECT_EQ(App().SaveStatus(), "Save failed — check disk access");
}

// Runs each command twice, first on a failing disk and then on a working one. The second run
// succeeds only if the first left nothing half done or used up.
TEST_F(Commands, WhatCannotBeSavedIsUndoneAndCanBeTriedAgain) {
    const std::string cloudShop = Core::ToCompactJson(ShopWith(3));
    const struct {
        // The reset's lambda drops what ResetShop returns and takes a closed shop as the sign of
        // success.
        std::function<bool()> command;
        // True where a failed command puts the old shop back through a new Economy, which raises
        // one "replaced" event; the others must leave the state exactly as it was, without an
        // event.
        bool rebuilds;
        std::string failure, success;
    } cases[] = {
        {[] { return App().CollectAllAvailableOrders(); }, true, "Couldn't save these rewards", "2 orders collected.*"},
        {[] { return App().ClaimLocationAchievement(0); }, true, "Couldn't save this achievement", ".+ earned!.*"},
        {[] { return App().TravelToLocation(1); }, true, "Couldn't save the move", "Welcome to .+"},
        {[] { return App().ApplyRoomStyle(5, 2, 1); }, false, "Couldn't save this room", "Room decorated!.*"},
        {[] {
             // The spaces around the name are deliberate: the notice must greet "Ada" without
             // them.
             return App().CustomizeMaster(" Ada ", "Shop Manager", std::array{1, 0, 0, 0, 0, 1});
         },
         false, "Couldn't save your character", "Meet Ada, your Shop Manager!.*"},
        {[] { return App().AcknowledgeOfflineSummary(); }, false, "Couldn't save the acknowledgement", "Couldn't.*"},
        {[&] { return App().TryRestoreCloud(cloudShop); }, false, "Could not restore this", "Cloud shop restored.*"},
        {[] { return App().ResetShop(), !State().shopOpened; }, false, "Could not back up this shop: The disk is full.",
         "A new shop opens.*"},
    };
    for (const auto& [command, rebuilds, failure, success] : cases) {
        SCOPED_TRACE(failure);
        Play(RichShop());
        const auto before = State();
        disk.FailEverything();
        EXPECT_FALSE(command());
        EXPECT_EQ(State(), rebuilds ? Economy(before).State() : before);
        EXPECT_EQ(events, std::vector<std::string>(rebuilds ? 1 : 0, "replaced"));
        EXPECT_THAT(Tones(), IsEmpty());
        EXPECT_THAT(Screen().notices, ElementsAre(testing::StartsWith(failure)));

        // An empty function makes the disk work again, as the fault check tests for one before
        // calling it.
        disk.fails = nullptr;
        ASSERT_TRUE(command());
        // Notices are not cleared between the two runs. Acknowledging succeeds without a notice,
        // so the last one is still its failure, hence "Couldn't.*" as its success pattern.
        EXPECT_THAT(Screen().notices.back(), MatchesRegex(success));
        EXPECT_EQ(Stored(), Economy(State()).State());
    }
}

// Orders 0 and 1 are ready before the trip, so coming back to them must raise no event. Order 2
// becomes ready afterwards and does; the tones are two clicks for the two moves and one chime for
// that order.
TEST_F(Commands, AnOrderThatWaitsAtTheDestinationIsNoNewsButALaterOneChimes) {
    Play(RichShop());
    ASSERT_TRUE(App().TravelToLocation(1));
    ASSERT_TRUE(App().TravelToLocation(0));
    Settle();
    EXPECT_THAT(events, IsEmpty());
    CompleteOrder(App().Game(), 2);
    Settle();
    EXPECT_THAT(events, ElementsAre(testing::StartsWith("Order complete at 7: ")));
    EXPECT_THAT(Tones(), ElementsAre(Click, Click, Chime));
}

TEST_F(Commands, ACloudPayloadIsMadeOnlyOfASavedShop) {
    Play(ShopWith(4));
    EXPECT_EQ(Core::ReadSaveJson(App().CreateCloudPayload()).gems, 4);
    // With the disk failing, the payload must be refused by an exception and not built from a shop
    // that was not saved.
    disk.FailEverything();
    EXPECT_THROW(App().CreateCloudPayload(), IOException);
}

}  // namespace
}  // namespace Quorvel::Testing
