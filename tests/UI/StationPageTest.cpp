/*
 * Checks the station page in two ways: on screen through a TestGame, and by asking `StationReport`
 * for its wording directly on an Economy, which needs no scene. Station numbers tie both together:
 * 0 is a recipe's station, 6 the first room's team, 7 the counter and 8 a room still to be
 * unlocked in the starting game. The last test puts the same goods through both routes and
 * compares the figures.
 */
#include <gtest/gtest.h>

#include "Support/TestGame.h"
#include "UI/Pages/StationReport.h"
#include "UI/Shared/HudText.h"

namespace Quorvel::Testing {
namespace {

using Core::Economy;
using UI::StationReport;

void Open(TestGame& game, int station) {
    game.Hud().OpenStation(station);
    game.Settle();
}

TEST(StationPage, TheUpgradeButtonBuysWhatItQuotes) {
    for (const bool classic : {false, true}) {
        TestGame game({.classic = classic});
        game.Game().State().gold = 1e6;
        Open(game, 6);
        EXPECT_LE(game.Find("PopupPanel").ScreenBounds().XMax(), game.Scene().Screen().Size().x);
        game.Click("Bulk1Button");
        // Quoted before the click, since buying raises the level and with it the next price. Ten
        // levels take the team from 1 to 11.
        const std::string price = UI::Number(game.Game().QuoteRoomProcessor(0, 10).cost);
        EXPECT_EQ(game.TextOf("UpgradeButton"), classic ? "UPGRADE +10 · " + price + " g" : "Upgrade +10");
        EXPECT_EQ(game.TextOf(classic ? "Popup subtitle" : "Upgrade price"),
                  classic ? "LEVEL 1 / 300 → 11 · CRAFTING & DELIVERY" : price);
        game.Click("UpgradeButton");
        EXPECT_EQ(game.Game().State().roomProcessors[0].level, 11);
    }
}

TEST(StationPage, EachKindOfStationShowsOnlyItsOwnActions) {
    TestGame game;
    for (const auto& [station, own] :
         {std::pair{0, "ResearchButton"}, {6, "WorkshopButton"}, {8, "UnlockButton"}, {7, ""}}) {
        Open(game, station);
        // The counter's empty name matches none of the three, so there all of them must be hidden.
        for (const std::string_view action : {"ResearchButton", "WorkshopButton", "UnlockButton"}) {
            EXPECT_EQ(game.Shows(action), action == own) << action << " at station " << station;
        }
        // The station still to be unlocked shows a subtitle in place of a level.
        EXPECT_EQ(game.Shows("Popup subtitle"), station == 8);
        EXPECT_EQ(game.Shows("Station level"), station != 8);
    }
}

TEST(StationReport, AShortfallIsRoundedUpAndNeverZero) {
    Economy game(OpenShop());
    game.State().gold = 12.5;
    // At a price of 20, 12.5 gold is 7.5 short. Rounding down would ask for 7 and leave the player
    // unable to pay.
    EXPECT_EQ(StationReport(game, 0, 1).Shortfall(), "Need 8 more gold");
    EXPECT_EQ(StationReport(game, 0, 10).PricedUpgradeLabel(), "UPGRADE · 20 g");
    const Economy closed;
    // With nothing to ask for, the text is empty and does not speak of 0 gold.
    EXPECT_EQ(StationReport(closed, 0, 1).Shortfall(), "");
}

TEST(StationReport, TheCounterNamesItsNextPerk) {
    Economy game(OpenShop());
    for (const auto& [level, ending] : {std::pair{10, "\nCounter perk at Lv. 100"},
                                        {60, " · +10% new-stock value"},
                                        {150, " · +10% new-stock value"},
                                        {500, "All 5 counter perks unlocked"}}) {
        // The level is set before the report is made, so each report describes the level under
        // test.
        game.State().counter.level = level;
        const std::string reward = StationReport(game, 7, 1).MilestoneReward();
        EXPECT_TRUE(reward.ends_with(ending)) << reward;
    }
}

TEST(StationReport, ACappedStationAsksForNothing) {
    Economy game(OpenShop());
    game.State().recipes[0].level = Economy::MaxLevel;
    const StationReport report(game, 0, Economy::AllAffordable);
    // Joined, the two texts are empty only if each of them is.
    EXPECT_EQ(report.Price() + report.Shortfall(), "");
    EXPECT_EQ(report.Gain(), "MAX");
    EXPECT_EQ(report.MilestoneProgress(), 1);
}

/// More goods than the shop holds at the start, on the floor and in the first room's jobs.
void Stock(Core::SaveState& shop) {
    // The two finished recipes add up to 40480, written 40.5K, and 12345 ready becomes 12.3K. The
    // batches of 1234 and 2500 are still written out in full, so both forms are covered.
    shop.recipes[0].finished = 40000;
    shop.recipes[1].finished = 480;
    shop.recipes[0].ready = 12345;
    shop.counter.batch[0] = 1234;
    shop.deliveries[0].batch[1] = 2500;
}

TEST(StationReport, WritesEveryCountOfGoodsInTheFormOfTheFiguresBesideIt) {
    Economy game(OpenShop());
    Stock(game.State());
    // The counter, then the first room's team; then the same on the card of the floor.
    EXPECT_EQ(StationReport(game, 7, 1).Inventory(),
              "Shop stock 40.5K · Serving 1,234\nSales fill matching customer orders.");
    EXPECT_TRUE(StationReport(game, 6, 1).Inventory().starts_with("Ready 12.3K · Delivering 2,500\n"));

    // The classic layout has the card on the floor, which words a delivery differently but must
    // write the same figures.
    TestGame floor({.classic = true});
    Stock(floor.Game().State());
    for (const auto& [station, ending] :
         {std::pair{7, "\nShop stock 40.5K · Serving 1,234"}, std::pair{6, "\nReady 12.3K · In transit 2,500"}}) {
        floor.Hud().TapStation(station);
        const std::string details = floor.TextOf("Station card details");
        EXPECT_TRUE(details.ends_with(ending)) << details;
    }
}

}  // namespace
}  // namespace Quorvel::Testing
