/*
 * Plays the world map: choosing a location, unlocking and moving to it, claiming its badge and
 * reading its requirements. A click on a location selects it, and the travel button, status line
 * and details then speak of that selection; the move itself waits for a confirmation and a
 * successful save. Several tests change the state directly while the map is open and give it a
 * frame to catch up.
 */
#include <gtest/gtest.h>

#include "Support/TestGame.h"

namespace Quorvel::UI {
namespace {

using Testing::TestGame;

/// A shop that meets every requirement of the second location.
Core::SaveState ReadyToMove() {
    Core::SaveState state = Testing::OpenShop();
    // Plenty for the second location, yet far below the 25B asked for the one behind "Island 4",
    // so a single save covers both the allowed and the barred move.
    state.gold = 6e7;
    state.counter.level = 25;
    state.completedOrders = 3;
    // Sets both figures to 250, the sales the second location asks for, so the total agrees with
    // the one location that has sold anything.
    state.totalSold = state.locationSales[0] = 250;
    return state;
}

TEST(WorldMap, UnlocksAfterAConfirmationAndReturnsForFree) {
    TestGame game({.save = ReadyToMove()});
    game.Click("BottomLocationsButton");
    EXPECT_EQ(game.TextOf("MapTravelButton"), "YOU ARE HERE");
    EXPECT_FALSE(game.IsUsable("MapTravelButton"));
    // Clicks the island's place on the map rather than a location button, so picking on the map
    // itself is covered too.
    Testing::ClickAt(game.Scene(), game.Find("Island 4").ScreenCenter());
    EXPECT_EQ(game.TextOf("MapTravelButton"), "UNLOCK & MOVE  ·  25B g");
    EXPECT_FALSE(game.IsUsable("MapTravelButton"));

    game.Click("Location1Button");
    EXPECT_EQ(game.TextOf("Location1Button"), "Moonharbor Docks\nREADY TO OPEN");
    EXPECT_EQ(game.TextOf("Destination sales"), "0 local goods sold  ·  1.6× base value\nCrafting speed: 90%");
    game.Click("MapTravelButton");
    // Escape answers the confirmation alone: the map behind it stays open and the move can be
    // asked for again.
    game.Press(Key::Escape);
    ASSERT_TRUE(game.Hud().IsWorldMapOpen());
    game.Click("MapTravelButton");
    game.Click("ConfirmActionButton");
    EXPECT_FALSE(game.Hud().IsWorldMapOpen());
    EXPECT_EQ(game.Game().State().activeLocation, 1);

    game.Click("BottomLocationsButton");
    EXPECT_EQ(game.Find("Trade route 0-14").GetGraphic()->GetColor(), game.Hud().Palette().mint);
    EXPECT_EQ(game.Find("Trade route 1-0").GetGraphic()->GetColor(), game.Hud().Palette().menuEdge);
    game.Click("Location0Button");
    // Location 0 is already owned, so going back asks for neither gold nor an unlock.
    EXPECT_EQ(game.TextOf("MapTravelButton"), "MOVE HERE  ·  FREE");
    EXPECT_TRUE(game.IsUsable("MapTravelButton"));
}

TEST(WorldMap, TheStatusLineFollowsTheSelectionButKeepsAFailedMove) {
    TestGame game({.save = ReadyToMove()});
    game.Hud().OpenRecommendedGoal({.Kind = Runtime::NextGoalKind::Location, .TargetId = 1});
    EXPECT_TRUE(game.TextOf("Map status").starts_with("Harbor Quartermaster · "));
    game.Click("Location0Button");
    const std::string earlier = game.TextOf("Map status");
    // The selection stays the same while the counter's level changes, so a new text shows that the
    // line follows the state as well as the clicks.
    ++game.Game().State().counter.level;
    game.Run();
    EXPECT_NE(game.TextOf("Map status"), earlier);

    // A folder where the save is first written makes saving fail.
    std::filesystem::create_directories(WithSuffix(game.App().SavePath(), ".tmp") / "in the way");
    game.Click("Location1Button");
    game.Click("MapTravelButton");
    game.Click("ConfirmActionButton");
    // Leaves time for many refreshes. The failure must outlast them, though the line otherwise
    // keeps itself up to date.
    game.Wait(1);
    EXPECT_EQ(game.TextOf("Map status"), "Couldn't save the move. Your shop and gold are unchanged. Please try again.");
    EXPECT_EQ(game.Game().State().activeLocation, 0);
    // Selecting a location again is what clears the failure and brings back the ordinary line.
    game.Click("Location1Button");
    EXPECT_TRUE(game.TextOf("Map status").starts_with("Harbor Quartermaster · "));
}

TEST(WorldMap, PaysTheBadgeOfTheSelectedLocationOnce) {
    TestGame game({.save = Testing::CappedShop()});
    // Raises the sales before the map opens, so the badge is already earned but not yet claimed.
    game.Game().State().locationSales[0] = 1'000'000;
    const int gems = game.Game().State().gems;
    // Taken from the economy's own rule, so the test holds if the reward is changed.
    const int reward = Core::Economy::LocationAchievementReward(0);
    game.Click("BottomLocationsButton");
    game.Click("Location0Button");
    EXPECT_EQ(game.TextOf("MapAchievementClaimButton"), "Claim " + std::to_string(reward) + " gems");
    game.Click("MapAchievementClaimButton");
    EXPECT_EQ(game.Game().State().gems, gems + reward);
    EXPECT_EQ(game.TextOf("Map status"), "Woodland Merchant · Badge earned");
    EXPECT_FALSE(game.IsUsable("MapAchievementClaimButton"));
}

TEST(WorldMap, NoDestinationsTextIsCutOff) {
    // An early and a late shop give the same places different texts and figures, and all locations
    // are gone through for both.
    for (const Core::SaveState& save : {Testing::OpenShop(), Testing::CappedShop()}) {
        TestGame game({.save = save, .scene = Runtime::ShopSceneKind::MainMenu});
        game.Click("MainMenuWorldMapButton");
        for (int location = 0; location < Core::Economy::LocationCount; ++location) {
            game.Click("Location" + std::to_string(location) + "Button");
            for (const Text* text : game.Hud().WorldMapRoot()->FindAll<Text>(Search::ActiveOnly)) {
                EXPECT_FALSE(text->Layout().truncated) << text->GetText();
            }
        }
    }
}

TEST(WorldMap, ARequirementsFigureStaysWithItsLimitAndMovesNoLineAboveIt) {
    TestGame game({.save = ReadyToMove()});
    game.Hud().OpenWorldMap();
    game.Click("Location1Button");
    const Text& requirements = *game.Find("Destination requirements").Get<Text>();
    // Kept as a copy, because the layout is made anew when the figures change.
    const Vec2 firstLine = requirements.Layout().glyphs.front().pen;
    // The figure grows from 5 to 10 characters. The wider it is, the more likely it is to break
    // before its limit or to push the lines about.
    for (const auto& [sold, figure] : {std::pair{9'999.0, "9,999 / 250"}, std::pair{426'829.0, "426,829 / 250"},
                                       std::pair{98'765'432.0, "98,765,432 / 250"}}) {
        game.Game().State().locationSales[0] = sold;
        game.Run();
        const TextLayout& layout = requirements.Layout();
        EXPECT_EQ(layout.glyphs.front().pen, firstLine) << figure;

        // Glyphs leave out white space, and so does this.
        std::string inked;
        // Dropping spaces and line breaks makes a position in this string the number of a glyph in
        // the layout. That holds as long as the text before the figure has one byte to a
        // character.
        for (const char character : requirements.GetText()) {
            if (character != ' ' && character != '\n') inked += character;
        }
        std::string wanted(figure);
        std::erase(wanted, ' ');
        const auto first = inked.find(wanted);
        ASSERT_NE(first, std::string::npos) << figure;
        // "9,999 / 250" becomes the nine characters "9,999/250", so the glyphs at first and first
        // + 8 are compared. Equal heights mean that the figure and its limit share a line.
        EXPECT_EQ(layout.glyphs[first].pen.y, layout.glyphs[first + wanted.size() - 1].pen.y) << figure;
    }
}

}  // namespace
}  // namespace Quorvel::UI
