/*
 * Plays the guided tour as a new player and as a replay, and checks where its callout, highlight
 * frame and keyboard focus go. The tour runs on the saved tutorialStep: 1 to 5 are the lessons, 6
 * is the ready card and 7 a tour that is over. The callout and frame follow that step and also the
 * room, drawer or page that is open, so tests change one of these and then look at the other. A
 * first tour keeps the shop closed until its last button, whereas a replay runs over an open shop
 * and may be skipped.
 */
#include <gtest/gtest.h>

#include "Support/TestGame.h"
#include "UI/Gameplay/TourLessons.h"

namespace Quorvel::Testing {
namespace {

// The frame stands 4 outside its control, so a control at x 100 and 50 wide has a frame at 96 and
// 58 wide. Left edge, bottom edge and width are compared within 0.1. A hidden highlight counts as
// no frame.
bool Frames(const TestGame& game, std::string_view control) {
    if (!game.Shows("Tutorial highlight")) return false;
    const Rect frame = game.Find("Tutorial highlight").ScreenBounds();
    const Rect target = game.Find(control).ScreenBounds();
    return std::abs(frame.x - (target.x - 4)) < 0.1f && std::abs(frame.YMax() - (target.YMax() + 4)) < 0.1f &&
           std::abs(frame.width - (target.width + 8)) < 0.1f;
}

TEST(Tutorial, AFirstTourPointsAtEachLessonAndOpensTheShopOnlyAtItsEnd) {
    for (const bool classic : {false, true}) {
        SCOPED_TRACE(classic ? "classic" : "glass");
        TestGame game({.save = std::nullopt, .classic = classic});
        // A first tour has no way to skip it; the menu button is the other way off the card.
        EXPECT_FALSE(game.Shows("SkipTutorialButton"));
        EXPECT_TRUE(game.IsUsable("TutorialMenuButton"));
        game.Click("StartTutorialButton");

        int step = 0;
        // Station 6 stands twice because two lessons in a row point at it. The position in this
        // list is the step number, so the order must match the tour's.
        for (const char* control :
             {"Plot0Button", "Station6Button", "Station6Button", "Station7Button", "NextRoomButton"}) {
            EXPECT_EQ(game.TextOf("Tutorial step"), "STEP " + std::to_string(++step) + " / 5\nCLOSED");
            EXPECT_TRUE(Frames(game, control)) << control;
            EXPECT_FALSE(game.Shows("SkipTutorialButton"));
            game.Click("NextTutorialButton");
        }
        // Five lessons done are not enough to open the shop; the finish button does that.
        EXPECT_FALSE(game.Game().IsShopOpen());
        EXPECT_EQ(game.TextOf("FinishTutorialButton"), "OPEN MY SHOP");
        game.Click("FinishTutorialButton");
        EXPECT_TRUE(game.Game().IsShopOpen());
        EXPECT_FALSE(game.Shows("Tutorial guide") || game.Shows("Tutorial highlight"));
    }
}

TEST(Tutorial, TheWelcomeCardKeepsTheKeyboard) {
    TestGame game({.save = std::nullopt});
    EXPECT_EQ(game.Focused(), "StartTutorialButton");
    // The first Down moves from the start button to the menu button. The other keys must leave the
    // focus there, and Escape must not close the card.
    for (const Key key : {Key::Down, Key::Down, Key::Left, Key::Right, Key::Escape}) {
        game.Press(key);
        EXPECT_EQ(game.Focused(), "TutorialMenuButton");
    }
}

TEST(Tutorial, EnterAloneOpensTheShop) {
    TestGame game({.save = std::nullopt});
    // One press starts the tour, five pass the lessons and the seventh opens the shop. This works
    // only if each new card takes the focus to its own main button.
    for (int step = 0; step < 7; ++step) game.Press(Key::Enter);
    EXPECT_TRUE(game.Game().IsShopOpen());
}

TEST(Tutorial, ADrawerOpenedWithEnterTakesTheKeyboardAndLeavesTheCalloutWithinReach) {
    for (const ScreenMetrics& screen : {ScreenMetrics{}, PhoneScreen}) {
        TestGame game({.save = std::nullopt, .screen = screen});
        game.Click("StartTutorialButton");
        // The limit of 20 presses ends the loop if the focus never gets to the station, and the
        // panel check below then fails.
        for (int press = 0; press < 20 && game.Focused() != "Station0Button"; ++press) game.Press(Key::Tab);
        game.Press(Key::Enter);
        ASSERT_TRUE(game.Shows("PopupPanel"));
        EXPECT_TRUE(game.Find(game.Focused()).IsInside(game.Find("PopupPanel"))) << game.Focused();

        int presses = 0;
        while (game.Focused() != "NextTutorialButton" && ++presses < 20) game.Press(Key::Tab);
        EXPECT_LT(presses, 20) << "Tab still reaches the callout's NEXT.";
        game.Press(Key::Enter);
        // Starting the tour set step 1, so one NEXT makes it 2; opening the drawer did not move
        // the tour by itself.
        EXPECT_EQ(game.Game().State().tutorialStep, 2);
    }
}

TEST(Tutorial, TheFrameLeadsBackToTheLessonsRoom) {
    TestGame game({.save = std::nullopt});
    game.Click("StartTutorialButton");
    game.Click("PreviousRoomButton");
    // The lesson's plot is not in this room, so the frame points at the way back to it.
    EXPECT_TRUE(Frames(game, "NextRoomButton"));
}

TEST(Tutorial, TheCalloutStandsBesideTheStationDrawerAndYieldsToOtherPages) {
    for (const ScreenMetrics& screen : {ScreenMetrics{}, PhoneScreen}) {
        TestGame game({.save = std::nullopt, .screen = screen});
        game.Click("StartTutorialButton");
        // The callout's usual place, kept to check that it returns there once the drawer and the
        // page are gone.
        const Rect home = game.Find("Tutorial guide").ScreenBounds();

        game.Click("Plot0Button");
        const Rect aside = game.Find("Tutorial guide").ScreenBounds();
        // The callout must end left of the drawer and still start on the screen, even on the
        // phone.
        EXPECT_LT(aside.XMax(), game.Find("PopupPanel").ScreenBounds().x);
        EXPECT_GE(aside.x, 0);
        EXPECT_FALSE(game.Shows("Tutorial highlight"));
        EXPECT_FALSE(game.Shows("Bottleneck hint")) << "The shop is closed, not short of gold.";

        game.Hud().OpenGoals();
        game.Settle();
        EXPECT_FALSE(game.Shows("Tutorial guide"));
        game.Click("ClosePopupButton");
        EXPECT_EQ(game.Find("Tutorial guide").ScreenBounds().x, home.x);
    }
}

TEST(Tutorial, TheHiddenCalloutKeepsUpWithTheTour) {
    TestGame game({.save = std::nullopt});
    game.Click("StartTutorialButton");
    // Taken while the callout shows, so that its text can still be read after the goals page hides
    // it.
    const Text& step = *game.Find("Tutorial step").Get<Text>();
    game.Hud().OpenGoals();
    // Sets the step behind the callout's back; a callout that stopped refreshing while hidden
    // would still show step 1.
    game.Game().State().tutorialStep = 6;
    game.Settle();
    EXPECT_FALSE(game.Shows("Tutorial guide"));
    EXPECT_EQ(step.GetText(), "READY!\nCLOSED");
}

TEST(Tutorial, AReplayFromTheHelpPageCanBeSkipped) {
    TestGame game;
    game.Hud().OpenMenuHelp();
    game.Settle();
    game.Click("ReplayTutorialButton");
    EXPECT_EQ(game.TextOf("SkipTutorialButton"), "BACK TO MY SHOP");
    EXPECT_FALSE(game.Shows("TutorialMenuButton"));
    game.Click("StartTutorialButton");
    // No "CLOSED" line follows here, as it does in a first tour, because the shop stays open
    // during a replay.
    EXPECT_EQ(game.TextOf("Tutorial step"), "STEP 1 / 5");
    game.Click("SkipTutorialButton");
    // Skipping ends the tour at once, from step 1 straight to 7.
    EXPECT_EQ(game.Game().State().tutorialStep, 7);
}

TEST(Tutorial, ANarrowInstructionKeepsOnlyItsHeadingsLineBreak) {
    // The first line break stays, since it parts the heading from the text; later ones become
    // spaces, so that a narrow callout can wrap the text itself.
    EXPECT_EQ(UI::TourLessons::Reflow("HEADING\none\ntwo"), "HEADING\none two");
    EXPECT_EQ(UI::TourLessons::Reflow("HEADING"), "HEADING");
}

}  // namespace
}  // namespace Quorvel::Testing
