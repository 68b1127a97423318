/*
 * Checks which page, dialog or receipt is in front and how keys, clicks and direct calls move
 * between them. The tests act through the HUD or simulated input, let the game settle where a
 * transition has to finish, and then read what shows and what has the focus. The receipt for time
 * away outranks pages and dialogs, a dialog outranks the page under it, and a room that the
 * location lacks is refused.
 */
#include <gtest/gtest.h>

#include "Support/TestGame.h"
#include "UI/Pages/PopupFrame.h"

namespace Quorvel::UI {
namespace {

using Runtime::ShopSceneKind;
using Testing::TestGame;

constexpr ShopSceneKind Title = ShopSceneKind::MainMenu;

/// The root of the one page that shows; empty for none.
std::string PagesShowing(const TestGame& game) {
    std::string names;
    for (int page = 0; page < PageCount; ++page) {
        const std::string name = PageRootName(static_cast<Page>(page));
        // Names are joined without a separator, so two pages showing at once give a string that
        // equals no single page name and the comparison fails.
        if (game.Shows(name)) names += name;
    }
    return names;
}

TEST(HudNavigation, EachPageReplacesTheLastOnItsOwnSide) {
    for (const bool classic : {false, true}) {
        TestGame game({.classic = classic});
        for (int index = 0; index < PageCount; ++index) {
            const auto page = static_cast<Page>(index);
            SCOPED_TRACE(PageRootName(page));
            game.Hud().OpenPage(page);
            game.Settle();
            const bool left = page == Page::Journal || page == Page::Settings || page == Page::Cloud ||
                              (page == Page::Orders && !classic);
            EXPECT_EQ(PagesShowing(game), PageRootName(page));
            // 800 is the middle of the default screen, which is 1600 wide.
            EXPECT_EQ(game.Find("PopupPanel").ScreenCenter().x < 800, left);
            EXPECT_TRUE(game.Find(game.Focused()).IsInside(game.Find("PopupPanel")));
        }
    }
}

TEST(HudNavigation, TheTitleScreenOffersOnlyItsOwnPages) {
    TestGame game({.scene = Title});
    for (const Page page : {Page::Station, Page::Goals, Page::Flow, Page::Orders, Page::Workshop, Page::Decorate}) {
        game.Hud().OpenPage(page);
        EXPECT_FALSE(game.Hud().IsPopupOpen()) << PageRootName(page);
    }
    game.Press(Key::Escape);
    EXPECT_FALSE(game.Hud().IsPopupOpen());

    game.Hud().OpenMenuHelp();
    EXPECT_EQ(game.TextOf("Popup title"), "HOW TO PLAY");
    EXPECT_EQ(game.TextOf("Dismiss hint"), "ESC OR CLICK OUTSIDE TO RETURN TO THE MAIN MENU");

    // Unlike the pages above, this request is accepted on the title and leads into the shop.
    // Game.Hud() is asked again afterwards, because the scene change brings a new screen.
    game.Hud().OpenWorkshop(2);
    game.Settle();
    EXPECT_EQ(game.App().CurrentScene(), ShopSceneKind::Gameplay);
    EXPECT_EQ(game.Hud().SelectedStation(), 9);
}

TEST(HudNavigation, OnlyAClickOutsideThePanelClosesThePage) {
    TestGame game({.screen = Testing::PhoneScreen});
    game.Hud().ToggleSettings();
    game.Settle();
    Testing::ClickAt(game.Scene(), game.Find("Popup title").ScreenCenter());
    EXPECT_TRUE(game.Hud().IsPopupOpen());
    // Beyond the layout, where only the backdrop reaches.
    Testing::ClickAt(game.Scene(), {2398, 2});
    EXPECT_FALSE(game.Hud().IsPopupOpen());
}

TEST(HudNavigation, BackPeelsOffOneLayerAtATime) {
    TestGame game;
    game.Press(Key::Escape);
    EXPECT_TRUE(game.Hud().IsPageOpen(Page::Settings));

    game.Hud().OpenNewShopConfirmation();
    game.Press(Key::Escape);
    EXPECT_FALSE(game.Hud().IsConfirmationOpen());
    EXPECT_TRUE(game.Hud().IsPageOpen(Page::Settings));
    EXPECT_TRUE(game.Game().IsShopOpen());

    game.Press(Key::Escape);
    EXPECT_FALSE(game.Hud().IsPopupOpen());
}

TEST(HudNavigation, BackOpensNothingBeforeTheTour) {
    TestGame game({.save = std::nullopt});
    game.Press(Key::Escape);
    EXPECT_FALSE(game.Hud().IsPopupOpen());
}

TEST(HudNavigation, TheDialogRunsItsActionOnlyOnConfirm) {
    TestGame game;
    int runs = 0;
    // The dialog keeps the action for later, and the action refers to the local counter, so the
    // counter must outlive the dialog.
    const auto ask = [&] { game.Hud().Confirm("Sure?", "", [&] { ++runs; }); };

    ask();
    EXPECT_EQ(game.Focused(), "CancelActionButton");
    game.Press(Key::Enter);
    ask();
    // Opening a page drops the dialog without running its action. The page stays open beneath the
    // later dialog, which is why the panel is active again at the end.
    game.Hud().OpenManagers();
    EXPECT_FALSE(game.Hud().IsConfirmationOpen());
    EXPECT_EQ(runs, 0);

    // The keyboard cannot wander into the page under the dialog.
    ask();
    // The focus starts on the cancel button, so three steps end on the confirm button and the
    // following Enter confirms.
    for (const char* expected : {"ConfirmActionButton", "CancelActionButton", "ConfirmActionButton"}) {
        game.Press(Key::Tab);
        EXPECT_EQ(game.Focused(), expected);
    }
    game.Press(Key::Enter);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(game.Hud().ActivePopup(), &game.Find("PopupPanel"));
}

TEST(HudNavigation, AClickDuringASceneChangeDoesNothing) {
    TestGame game;
    game.Hud().OpenNewShopConfirmation();
    game.App().ShowMainMenu();
    // No frame has run since the title was requested, so the change is still pending. The click
    // goes straight to the button, and the confirmed action must not take effect.
    game.Find("ConfirmActionButton").Get<Button>()->Click();
    game.Settle();
    EXPECT_TRUE(game.Game().IsShopOpen());
}

TEST(HudNavigation, NothingGetsPastTheOfflineReceipt) {
    TestGame game({.secondsAway = 600});
    ShopHud& hud = game.Hud();
    hud.OpenGoals();
    hud.ToggleSettings();
    hud.OpenWorldMap();
    hud.OpenNewShopConfirmation();
    hud.SelectRoom(0);
    hud.ClosePopup();
    game.Press(Key::Escape);
    EXPECT_TRUE(hud.IsOfflineSummaryOpen());
    EXPECT_EQ(PagesShowing(game), "");
    EXPECT_FALSE(hud.IsWorldMapOpen() || hud.IsConfirmationOpen());
    EXPECT_EQ(hud.ActiveRoom(), ShopRoom);

    // Of all the inputs tried here, Enter is the one that closes the receipt; Escape and
    // ClosePopup above left it open.
    game.Press(Key::Enter);
    EXPECT_FALSE(hud.IsPopupOpen());
}

TEST(HudNavigation, StationsAreClampedBeforeTheirRoomIsChecked) {
    TestGame game;
    ShopHud& hud = game.Hud();
    // The first location has no Crystal Workshop, where the last station stands.
    hud.OpenStation(26);
    EXPECT_FALSE(hud.IsPopupOpen());
    EXPECT_EQ(hud.ActiveRoom(), ShopRoom);

    hud.OpenStation(-4);
    EXPECT_TRUE(hud.IsStationPopupOpen());
    EXPECT_EQ(hud.SelectedStation(), 0);

    hud.SelectRoom(5);
    EXPECT_FALSE(hud.IsPopupOpen());
    EXPECT_EQ(hud.ActiveRoom(), 0);

    // SelectStation clamps 30 to 25 but does not check the room, so it reaches room 5, which
    // SelectRoom has just refused.
    hud.SelectStation(30);
    EXPECT_EQ(hud.SelectedStation(), 25);
    EXPECT_EQ(hud.ActiveRoom(), 5);
}

TEST(HudNavigation, ALaterToastReplacesALongerOne) {
    TestGame game;
    game.Hud().Notify("A", 5);
    game.Hud().Notify("B", 1);
    // At 0.9 seconds the second message still shows; at 1.1 it has ended, and the first does not
    // return although its 5 seconds are not over.
    game.Wait(0.9);
    EXPECT_EQ(game.Hud().Toast(), "B");
    game.Wait(0.2);
    EXPECT_EQ(game.Hud().Toast(), "");
}

}  // namespace
}  // namespace Quorvel::UI
