/*
 * Checks what is laid over the shop: notice cards, reward feedback, the receipt for time away,
 * tooltips, toasts, and the looks of buttons and focus. Most tests raise an event on the app or
 * call the HUD, advance the game's time and then read the overlay's text, state or bounds, so no
 * real upgrade or order is needed. Feedback and notices hang on the current screen and are looked
 * up anew at each use. Layout checks compare screen rectangles, whose y grows upwards, on several
 * displays and in both the glass and the classic layout.
 */
#include <gmock/gmock.h>

#include <functional>

#include "Application/FaultyDisk.h"
#include "Core/Economy.h"
#include "Core/Stations.h"
#include "Engine/Ui/Text.h"
#include "Support/TestGame.h"
#include "UI/Kit/ShopGlassSurface.h"
#include "UI/Overlays/ShopEventNotifications.h"
#include "UI/Overlays/ShopExperienceHud.h"
#include "UI/Overlays/ShopFeedbackOverlay.h"

namespace Quorvel::UI {
namespace {

using Runtime::ShopMilestoneKind;
using Testing::FaultyDisk;
using Testing::TestGame;

// Raises the event alone, without the progress that would normally cause it. The title is the same
// each time, so tests tell notices apart by their detail.
void Announce(TestGame& game, ShopMilestoneKind kind, std::string detail) {
    game.App().MilestoneReached.Raise({kind, "News", std::move(detail)});
}

ShopEventNotifications& Notices(TestGame& game) {
    return *game.Hud().Object().Get<ShopEventNotifications>();
}

ShopFeedbackOverlay& Feedback(TestGame& game) {
    return *game.Hud().Object().Find<ShopFeedbackOverlay>();
}

TEST(NoticeCard, ShowsTheLastThreeInTurnAndOpensTheirPage) {
    TestGame game;
    // Four arrive without a frame between them and three are kept, so "1" is lost and "2" is the
    // first to show.
    for (const char* detail : {"1", "2", "3", "4"}) Announce(game, ShopMilestoneKind::Achievement, detail);
    game.Wait(ShopEventNotifications::Lifetime - 0.1);
    EXPECT_EQ(game.TextOf("Notice detail"), "2");
    game.Wait(0.5);
    EXPECT_EQ(game.TextOf("Notice detail"), "3");

    game.Click("OpenNoticeButton");
    EXPECT_TRUE(game.Hud().IsPageOpen(Page::Goals));
    game.Press(Key::Escape);
    game.Run(2);
    // "4" was still waiting when the card was clicked; it must not come up once the page is
    // closed.
    EXPECT_FALSE(Notices(game).IsShowing());
}

TEST(NoticeCard, OnlyTheLatestClaimWaitsBehindAPopupAndNotForLong) {
    TestGame game;
    // A waiting claim expires somewhere between 14 and 16 seconds. The first round ends inside
    // that limit and shows the claim, the second outlasts it and shows nothing.
    for (const auto& [seconds, shown] : {std::pair{14.0, "second"}, std::pair{16.0, ""}}) {
        game.Hud().OpenPage(Page::Orders);
        Announce(game, ShopMilestoneKind::OrderClaimed, "first");
        Announce(game, ShopMilestoneKind::OrderClaimed, "second");
        // A notice of this kind is not held back behind a popup. If it were, it would count as
        // pending or take the place of the claim.
        Announce(game, ShopMilestoneKind::ManagerReady, "dropped");
        game.Wait(seconds);
        EXPECT_FALSE(Notices(game).IsShowing());
        game.Hud().ClosePopup();
        // The held claim starts with the next update, not within ClosePopup.
        game.Run();
        EXPECT_EQ(Notices(game).CurrentDetail(), shown);
        EXPECT_EQ(Notices(game).PendingCount(), 0);
    }
}

TEST(NoticeCard, CoversTheMiddleOfNoControlAndNotTheCaption) {
    for (const bool classic : {false, true}) {
        TestGame game({.save = Testing::CappedShop(), .classic = classic});
        for (int room = 0; room < 6; ++room) {
            game.Hud().SelectRoom(room);
            game.Settle();
            Announce(game, ShopMilestoneKind::Achievement, "");
            game.Wait(0.3);
            const UiRect& card = *Notices(game).card;
            EXPECT_FALSE(card.ScreenBounds().Overlaps(game.Find("Feedback caption").ScreenBounds()));

            Rect swept = card.ScreenBounds();
            // As y grows upwards, more height extends the rectangle at its top, so it covers the
            // card's whole way down and not just its resting place.
            swept.height += 38;  // It drops in from above.
            for (const Button* button : game.Hud().Object().FindAll<Button>(Search::ActiveOnly)) {
                // The card's own buttons lie within it by design and would fail the check.
                if (button->Object().IsInside(card)) continue;
                EXPECT_FALSE(swept.Contains(button->Object().ScreenCenter())) << button->Name();
            }
        }
    }
}

TEST(Overlays, StayQuietDuringTheTour) {
    TestGame game;
    game.App().ReplayTutorial();
    Announce(game, ShopMilestoneKind::Unlock, "unseen");
    game.App().RewardCollected.Raise(100, 0, 0);
    // Read without running a frame: the events must be ignored on arrival, not queued and thrown
    // away later.
    EXPECT_FALSE(Feedback(game).IsPlaying());
    EXPECT_EQ(Notices(game).PendingCount(), 0);
}

TEST(RewardFeedback, NamesTheGainOfAnUpgrade) {
    struct Case {
        int station;
        double before, after;
        const char* caption;
    };
    TestGame game;
    // The gain is the change divided by the old value: 2 to 2.5 gives 25%, and 1000 to 1000.5
    // gives 0.05%. From 0 there is nothing to divide by, so the caption has no percentage. No
    // change, or a value that is not finite, gives no feedback at all.
    for (const auto& [station, before, after, caption] : std::initializer_list<Case>{
             {0, 2, 2.5, "Production increased +25%"},
             {7, 1000, 1000.5, "Sales increased +0.05%"},
             {6, 0, 1, "Crafting increased"},
             {6, 1, 1, ""},
             {6, NAN, 1, ""},
             {6, 1, INFINITY, ""},
         }) {
        // Select the station and let a frame pass before raising the event, because a change of
        // room ends any feedback that is playing.
        game.Hud().SelectStation(station);
        game.Run();
        game.App().StationUpgraded.Raise(station, before, after);
        game.Wait(0.5);
        // The label is read only while feedback plays, so text left from an earlier case cannot
        // count as a caption.
        EXPECT_EQ(Feedback(game).IsPlaying() ? game.TextOf("Feedback caption") : "", caption);
        game.Wait(0.5);
        EXPECT_FALSE(Feedback(game).IsPlaying());
    }
}

TEST(RewardFeedback, CoinsFlyToTheWalletUnlessTheRoomChanges) {
    TestGame game;
    const UiRect& lastCoin = Feedback(game).coins.back()->Object();
    game.App().RewardCollected.Raise(100, 0, 0);
    game.Wait(1);
    EXPECT_FALSE(Feedback(game).IsPlaying());
    EXPECT_TRUE(Feedback(game).goldDestination->ScreenBounds().Contains(lastCoin.ScreenCenter()));

    game.App().RewardCollected.Raise(100, 0, 0);
    game.Wait(0.5);
    // Makes sure that the coin is in flight; otherwise finding it inactive below would prove
    // nothing.
    ASSERT_TRUE(lastCoin.IsActive());
    game.Hud().SelectStation(0);
    game.Run();
    EXPECT_FALSE(Feedback(game).IsPlaying());
    EXPECT_FALSE(lastCoin.IsActive());
    // An interrupted flight must also undo its scaling, or the coin would keep the wrong size.
    EXPECT_EQ(lastCoin.Scale(), Vec2(1, 1));
}

TEST(OfflineReceipt, StaysUntilItsCollectionIsSaved) {
    // 40,000 seconds are a little over 11 hours, so the 8 hour cap applies.
    TestGame game({.secondsAway = 40'000});
    EXPECT_EQ(game.TextOf("Offline duration"), "Your shop worked for 8h 0m");
    EXPECT_THAT(game.TextOf("Offline status"), testing::EndsWith("8h cap per absence. Earnings already saved."));

    const Path obstacle = WithSuffix(game.App().SavePath(), ".tmp");
    // A directory that is not empty takes the name of the temporary file, so the save cannot write
    // there and fails on a real disk. Removing it lets the same button succeed on the second try.
    std::filesystem::create_directories(obstacle / "in the way");
    game.Click("CollectOfflineButton");
    EXPECT_EQ(game.TextOf("Offline status"), "Couldn't save. Your summary is still here; try again.");

    std::filesystem::remove_all(obstacle);
    game.Click("CollectOfflineButton");
    EXPECT_FALSE(game.Hud().IsOfflineSummaryOpen());
    EXPECT_TRUE(Feedback(game).IsPlaying());
}

TEST(OfflineReceipt, SaysSoWhenNothingCanBeSavedAndStillCloses) {
    // Declared before the games that use it, as they hold a pointer to it.
    FaultyDisk disk;
    disk.DenyAccess();
    // Picks out reads of the main save by operation and file name; other operations and files do
    // not match.
    disk.fails = [](std::string_view operation, const Path& path) {
        return operation == "Read" && path.filename() == "shop-save-v7.json";
    };
    // The first absence goes beyond the cap and the second does not, and each has its own wording.
    // The receipt must close in both cases, or a player whose save cannot be read would be stuck
    // behind it.
    for (const auto& [secondsAway, status] : std::initializer_list<std::pair<double, const char*>>{
             {40'000, "8h cap per absence. Nothing is saved, as your save could not be opened."},
             {600, "Nothing is saved, as your save could not be opened. Collect to continue."}}) {
        TestGame game({.secondsAway = secondsAway, .backedUp = true, .files = &disk});
        ASSERT_TRUE(game.Hud().IsOfflineSummaryOpen());
        EXPECT_THAT(game.TextOf("Offline status"), testing::EndsWith(status));
        game.Click("CollectOfflineButton");
        EXPECT_FALSE(game.Hud().IsOfflineSummaryOpen());
        EXPECT_EQ(game.App().SaveStatus(), "Not saved — your save could not be opened");
    }
}

// There is a minimum of one second, even for a negative time. From a minute up, the seconds are
// dropped: 9059 is 2 h 30 min 59 s and gives 2h 30m.
TEST(OfflineReceipt, RoundsTheTimeAwayDown) {
    for (const auto& [seconds, text] : std::initializer_list<std::pair<double, const char*>>{
             {-5, "1s"}, {0.4, "1s"}, {59.9, "59s"}, {60, "1m"}, {3599, "59m"}, {3600, "1h 0m"}, {9059, "2h 30m"}}) {
        EXPECT_EQ(ShopExperienceHud::Duration(seconds), text);
    }
}

TEST(Tooltip, ComesAfterAMomentOnTheInnerSideAndGoesByItself) {
    TestGame game;
    game.Hud().OpenPage(Page::Goals);
    game.Settle();
    // Measured after the page has settled, since a panel still on the move would give bounds that
    // no longer hold when the tooltip is placed.
    const Rect button = game.Find("ClosePopupButton").ScreenBounds();
    Testing::UsePointer(game.Scene(), PointerInput::Action::Move, button.Center());
    // The delay ends between 0.5 and 0.6 seconds. The later wait shows that the tooltip goes away
    // although the pointer has not moved.
    game.Wait(0.5);
    EXPECT_FALSE(game.Shows("Tooltip"));
    game.Wait(0.1);
    EXPECT_EQ(game.TextOf("Tooltip"), "Close");
    EXPECT_NEAR(game.Find("Tooltip").ScreenBounds().XMax(), button.x - 14, 0.01);
    game.Wait(2.7);
    EXPECT_FALSE(game.Shows("Tooltip"));
}

TEST(Tooltip, StaysBesideAnArrowAtTheEdgeOfAWideDisplay) {
    TestGame game({.screen = Testing::PhoneScreen});
    const Rect arrow = game.Find("NextRoomButton").ScreenBounds();
    Testing::UsePointer(game.Scene(), PointerInput::Action::Move, arrow.Center());
    game.Wait(0.6);
    // With the arrow at the right edge there is no room beyond it, so the tooltip must end to its
    // left.
    EXPECT_NEAR(game.Find("Tooltip").ScreenBounds().XMax(), arrow.x - 15, 1);
}

TEST(PassingMessages, KeepClearOfEveryDrawerAndComeBack) {
    for (const ScreenMetrics& screen : {ScreenMetrics{1280, 800}, Testing::PhoneScreen}) {
        TestGame game({.screen = screen});
        const auto boundsOf = [&game](const char* name) { return game.Find(name).ScreenBounds(); };
        // Sixty seconds outlast all the steps below, so the same toast can be followed as it moves
        // aside and returns.
        game.Hud().Notify("News", 60);
        game.Run();
        const Rect resting = boundsOf("Notice");
        // Managers opens on the right, the other two on the left, so messages have to give way in
        // both directions.
        for (const Page page : {Page::Managers, Page::Settings, Page::Orders}) {
            game.Hud().OpenPage(page);
            game.Settle();
            Announce(game, ShopMilestoneKind::OrderReady, "");
            // The messages move when the game updates, so their bounds are read after a further
            // run.
            game.Run();
            for (const char* message : {"Notice", "Feedback caption"}) {
                EXPECT_FALSE(boundsOf(message).Overlaps(boundsOf("PopupPanel"))) << message;
                EXPECT_GE(boundsOf(message).x, 0) << message;
                EXPECT_LE(boundsOf(message).XMax(), screen.Size().x) << message;
            }
            game.Press(Key::Escape);
        }
        game.Click("BottomRoomsButton");
        EXPECT_FALSE(boundsOf("Notice").Overlaps(boundsOf("Room drawer")));
        game.Press(Key::Escape);
        EXPECT_EQ(boundsOf("Notice").Min(), resting.Min());
    }
}

TEST(PassingMessages, KeepALongNoticeOnOneLineBelowTheStationNameAndWrapItBesideADrawer) {
    TestGame game;
    game.Hud().Notify(
        "5 orders collected · Next: Torchcap Draught · 0/5 sold · New recipe: Teleport Scroll · "
        "New decoration",
        60);
    game.Run();
    const UiRect& notice = game.Find("Notice");
    const TextLayout& words = notice.Get<Text>()->Layout();
    EXPECT_EQ(words.lineCount, 1);
    // The words sit at the bottom of their box, which is one layout unit to the pixel here.
    EXPECT_LE(notice.ScreenBounds().y + words.extent.y, game.Find("Station7Button").ScreenBounds().y);

    game.Hud().OpenPage(Page::Managers);
    game.Settle();
    // The wrapping follows the space left beside the drawer, so it is read after one more update
    // once the page has come to rest.
    game.Run();
    EXPECT_GT(notice.Get<Text>()->Layout().lineCount, 1);
    EXPECT_FALSE(notice.Get<Text>()->Layout().truncated);
    game.Press(Key::Escape);
    game.Run();
    EXPECT_EQ(notice.Get<Text>()->Layout().lineCount, 1);
}

/// What a text paints on the screen, its backing included; the rectangle of anything else.
Rect PaintedArea(const UiRect& object) {
    // A text's box can be larger than its words, or smaller than their backing, so its painted
    // area is used instead. That area is in the object's own coordinates; its corners are carried
    // to the screen and enclosed in a rectangle.
    const Text* text = object.Get<Text>();
    return text ? BoundsOf(object.Place().Corners(text->PaintedArea())) : object.ScreenBounds();
}

TEST(PassingMessages, HideNothingOfTheHeaderAndStayInFront) {
    // The header's panels, and each figure and label in them; each layout shows some of them.
    constexpr std::array Header{"Location plate",
                                "Brand",
                                "Location",
                                "Room title",
                                "Wallet",
                                "Gold",
                                "FlowButton",
                                "Income",
                                "Essence",
                                "BoutiqueButton",
                                "MainMenuButton",
                                "SettingsButton",
                                "VuruvovBoutiqueButton",
                                "Save status"};
    struct Screen {
        const char* name;
        ScreenMetrics metrics;
        bool classic = false;
    };
    for (const auto& [screenName, metrics, classic] :
         {Screen{"1600x1000", {}}, Screen{"1366x768", {1366, 768}}, Screen{"1280x720", {1280, 720}},
          Screen{"phone", Testing::PhoneScreen}, Screen{"classic 1600x1000", {}, true},
          Screen{"classic 1366x768", {1366, 768}, true}}) {
        TestGame game({.save = Testing::CappedShop(), .classic = classic, .screen = metrics});
        const auto expectClear = [&](const std::string& when) {
            // The toast, and the caption of a milestone or an upgrade, which comes over the popup it concerns.
            for (const auto& [message, layer] :
                 {std::pair{"Notice", "Notice"}, std::pair{"Feedback caption", "Reward feedback"}}) {
                const std::string where = std::string(screenName) + ", " + when + ": " + message;
                // A failed ASSERT leaves only this lambda, so the other moments and screens are
                // still checked.
                ASSERT_TRUE(game.Shows(message)) << where;
                const Rect painted = PaintedArea(game.Find(message));
                for (const char* part : Header) {
                    // A panel that the current layout does not show has nothing to hide.
                    if (!game.Shows(part)) continue;
                    EXPECT_FALSE(painted.Overlaps(PaintedArea(game.Find(part)))) << where << " over " << part;
                }
                // The classic toast alone stays behind an open popup.
                const bool overPopups = !classic || std::string_view(message) != "Notice";
                for (const char* behind : {"Shop view", "PopupBackdrop"}) {
                    if (!game.Shows(behind) || (!overPopups && std::string_view(behind) == "PopupBackdrop")) continue;
                    // Sibling indices can be compared only under the same parent, so that is
                    // checked first. The higher index is drawn in front.
                    ASSERT_EQ(game.Find(layer).Parent(), game.Find(behind).Parent());
                    EXPECT_GT(game.Find(layer).SiblingIndex(), game.Find(behind).SiblingIndex())
                        << where << " behind " << behind;
                }
            }
        };
        // From the moment it shows to the end of its rise.
        const auto expectClearThroughout = [&](const std::string& when, const std::function<void()>& play) {
            game.Hud().Notify("Order claimed · 12 × Moonleaf Tonic sold · Next: 40 × Ember Scroll", 60);
            play();
            game.Run();
            expectClear(when);
            // Together with the check before the loop, this samples the moments 0, 0.45 and 0.85
            // seconds, all before the feedback ends at about one second.
            for (const double step : {0.45, 0.4}) {
                game.Wait(step);
                expectClear(when);
            }
        };
        // The longest title, at the top of the screen.
        const auto milestone = [&] {
            game.App().MilestoneReached.Raise({ShopMilestoneKind::Achievement, "Regional achievement earned", ""});
        };

        for (int station = 0; station < Core::StationCount; ++station) {
            game.Hud().SelectStation(station);
            game.Settle();
            // One that this location does not offer has no button, and so no caption.
            if (!game.Hud().GetStationButton(station)->IsActiveInHierarchy()) continue;
            expectClearThroughout("upgrade of station " + std::to_string(station),
                                  [&] { game.App().StationUpgraded.Raise(station, 1, 2); });
        }
        expectClearThroughout("milestone", milestone);
        for (int page = 0; page < PageCount; ++page) {
            // Page 0 is opened through station 7, so the upgrade raised for that station below
            // concerns the popup that is open.
            page == 0 ? game.Hud().OpenStation(7) : game.Hud().OpenPage(static_cast<Page>(page));
            game.Settle();
            const std::string when = "page " + std::to_string(page);
            expectClearThroughout(when + ", milestone", milestone);
            if (page == 0)
                expectClearThroughout(when + ", upgrade", [&] { game.App().StationUpgraded.Raise(7, 1, 2); });
            game.Hud().ClosePopup();
        }
    }
}

TEST(PassingMessages, KnowEveryPanelAlongTheTopOfTheScreen) {
    for (const bool classic : {false, true}) {
        TestGame game({.save = Testing::CappedShop(), .classic = classic});
        const std::vector<const UiRect*> known = game.HeaderPanels();
        // A panel of the shop view's layers that lies wholly in the top tenth of the layout is one of the header's.
        const Rect layout = game.Find("Shop layout").ScreenBounds();
        // For a layout from 0 to 1000 this is 900: a panel counts when its lower edge is at 900 or
        // above.
        const float below = layout.YMax() - layout.height / 10;
        int found = 0;
        for (const char* layer : {"Shop view", "Chrome"}) {
            for (const auto& child : game.Find(layer).Children()) {
                const UiRect* panel = UiRect::From(child.get());
                if (!panel || !panel->IsActiveInHierarchy() || panel->ScreenBounds().y < below) continue;
                ++found;
                EXPECT_THAT(known, testing::Contains(panel)) << (classic ? "classic: " : "glass: ") << panel->Path();
            }
        }
        // Without a minimum, a renamed or empty layer would let the test pass with no panel
        // compared.
        EXPECT_GE(found, 3) << (classic ? "classic" : "glass");
    }
}

TEST(DisabledButton, LooksTheSameWhateverItsColourAndRecovers) {
    TestGame game;
    const auto faceOf = [&game](const char* name) {
        const Graphic& face = *game.Find(name).GetGraphic();
        // The button's state shows in the tint, so it is multiplied into the face's own colour.
        // Rounding to 8 bits per channel keeps tiny float differences out of the comparison.
        return (face.GetColor() * face.Tint()).ToColor32();
    };
    game.Hud().OpenNewShopConfirmation();
    game.Settle();
    const Color32 bright = faceOf("ConfirmActionButton");
    // The order matters: the buttons are disabled first, when both faces must match, and then
    // enabled, when the first must regain the colour recorded above.
    for (const bool interactable : {false, true}) {
        for (const char* name : {"ConfirmActionButton", "CancelActionButton"}) {
            game.Find(name).Get<Button>()->SetInteractable(interactable);
        }
        game.Scene().RunFrame();  // The face keeps pace with the words, which do not fade.
        EXPECT_EQ(faceOf("ConfirmActionButton"), interactable ? bright : faceOf("CancelActionButton"));
    }
}

TEST(GlassButton, LightsUpUnderThePointerOnlyWhileInteractable) {
    TestGame game;
    UiRect& button = game.Find("SettingsButton");
    const auto& glass = *button.Get<ShopGlassSurface>();
    Testing::UsePointer(game.Scene(), PointerInput::Action::Down, button.ScreenCenter());
    EXPECT_FLOAT_EQ(glass.edge->GetColor().a, glass.edgeTint.a + 0.13f + 0.08f);
    EXPECT_FLOAT_EQ(glass.shadow->GetColor().a, glass.shadowTint.a * 0.55f);

    // Disabled while still pressed and under the pointer. Both extra edge amounts and the weaker
    // shadow must go, back to the exact authored tints.
    glass.button->SetInteractable(false);
    Testing::UsePointer(game.Scene(), PointerInput::Action::Up, button.ScreenCenter());
    EXPECT_EQ(glass.edge->GetColor(), glass.edgeTint);
    EXPECT_EQ(glass.shadow->GetColor(), glass.shadowTint);
}

TEST(FocusRing, FramesTheSelectionOnlyForTheKeyboard) {
    TestGame game;
    game.Hud().OpenNewShopConfirmation();
    game.Run();
    const UiRect& ring = game.Find("Focus ring");
    // The dialog was opened by a call, with no key pressed, so the ring exists but is not drawn
    // until the keyboard is used.
    EXPECT_TRUE(ring.GetGraphic()->IsCulled());
    game.Press(Key::Left);
    EXPECT_FALSE(ring.GetGraphic()->IsCulled());
    EXPECT_EQ(ring.ScreenCenter(), game.Find("ConfirmActionButton").ScreenCenter());
}

}  // namespace
}  // namespace Quorvel::UI
