/*
 * Plays the shop screen in a whole test game and reads back what it shows: the floor and its
 * stations, the ways between rooms, the dock, the tour's bare screen and the station card. Tests
 * change the saved state directly, and then need a Run or a Refresh before the HUD shows it.
 * Objects are found by name, so renaming one in the scene breaks tests here. Two tests put an
 * altered scene in place from the main menu, before EnterShop loads it.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <functional>

#include "Base/Json.h"
#include "Engine/Ui/Dispatch.h"
#include "Engine/Ui/DrawList.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Text.h"
#include "Engine/Ui/UiCanvas.h"
#include "Presentation/PixelWorkshop.h"
#include "Support/KeptScreen.h"
#include "Support/TestGame.h"
#include "UI/Kit/ShopTooltip.h"
#include "UI/Shared/HudText.h"
#include "UI/Shared/ShopRooms.h"
#include "UI/Shared/StationFacts.h"

namespace Quorvel::UI {
namespace {

using Testing::TestGame;
namespace ShopStations = Runtime::ShopStations;

// Gives the text object itself, since the tests need its colour as well as its words. The button
// and its label must exist.
Text& LabelOf(const TestGame& game, std::string_view button) {
    return *game.Find(button).Find<Text>("Label");
}

// Copies the pixels, so that a snapshot keeps its content when the floor is drawn again.
std::vector<Color32> FloorPixels(const TestGame& game) {
    const auto pixels = game.Hud().MainFloor()->Get<TextureImage>()->GetTexture()->Pixels();
    return {pixels.begin(), pixels.end()};
}

/// The built gameplay scene with `edit` applied to each of its objects. Every object and component keeps its place,
/// so every reference in the file still leads where it did.
std::string EditedGameplayScene(TestGame& game, const std::function<void(Json&)>& edit) {
    Json scene = ParseJson(*game.Machine().assets.ReadText("Scenes/Gameplay"));
    const std::function<void(Json&)> visit = [&](Json& object) {
        // The edit comes before the walk into the children, so they are visited as the edit left
        // them.
        edit(object);
        if (object.contains("children"))
            for (Json& child : object["children"]) visit(child);
    };
    for (Json& root : scene) visit(root);
    return PrintJson(scene);
}

/// A component that changes nothing, in place of one that a screen lacks.
const Json NoComponent = {{"type", "UiGroup"}};

// Fills the first orders to their quantity in the state, then runs the game so that the screen
// catches up. The state must hold at least `count` orders.
void CompleteOrders(TestGame& game, int count) {
    for (int slot = 0; slot < count; ++slot) {
        auto& order = game.Game().State().orders[slot];
        order.delivered = order.quantity;
    }
    game.Run();
}

TEST(ShopFloor, EveryStationOpensFromItsTabAndFromItsPicture) {
    Core::SaveState save = Testing::OpenShop();
    // Grants access to each room, so that no station is out of reach behind a room still to be
    // opened.
    save.retainedRoomAccess.assign(Core::Economy::RoomCount, true);
    TestGame game({.save = save, .screen = Testing::PhoneScreen});
    ShopHud& hud = game.Hud();
    for (int station = 0; station < ShopStations::StationCount; ++station) {
        hud.SelectRoom(Presentation::PixelWorkshop::RoomForStation(station));
        // Station buttons are hidden during the cross-fade, so it has to end before a click.
        game.Settle();
        for (const UiRect* control : {hud.GetStationButton(station), hud.GetTapTarget(station)}) {
            game.Click(control->Name());
            EXPECT_TRUE(hud.IsStationPopupOpen()) << control->Name();
            EXPECT_EQ(hud.SelectedStation(), station);
            // Closes the popup, so that the second control has to open it by itself.
            game.Press(Key::Escape);
        }
    }
}

TEST(ShopFloor, ATapOnAStationRewritesTheScreenOnce) {
    Core::SaveState save = Testing::OpenShop();
    save.retainedRoomAccess.assign(Core::Economy::RoomCount, true);
    for (const bool classic : {false, true}) {
        TestGame game({.save = save, .classic = classic});
        ShopHud& hud = game.Hud();
        // A producer, a workshop, the counter, and one of the stations that the later holder adds.
        for (const int station : {0, 6, ShopStations::Counter, 23}) {
            SCOPED_TRACE(fmt::format("station {}, classic {}", station, classic));
            hud.SelectRoom(Presentation::PixelWorkshop::RoomForStation(station));
            game.Settle();
            for (UiRect* control : {hud.GetStationButton(station), hud.GetTapTarget(station)}) {
                // The count is read right before and right after the click, with no frame asked
                // for in between, so a second rewrite caused by the same tap would show as 2.
                const int before = hud.RefreshCount();
                SendClick(*control, control->ScreenCenter());
                EXPECT_EQ(hud.RefreshCount() - before, 1) << control->Name();
                EXPECT_EQ(hud.SelectedStation(), station);
                // The classic layout answers a tap with the station card, the other one with a
                // popup.
                EXPECT_EQ(classic ? hud.IsStationSelectionOpen() : hud.IsStationPopupOpen(), true);
                game.Press(Key::Escape);
            }
        }
    }
}

TEST(ShopFloor, AClassicTabShowsTheNextPrice) {
    TestGame game({.classic = true});
    const ShopUiPalette& palette = game.Hud().Palette();
    const double cost = NextUpgradeCost(game.Game(), ShopStations::Counter);
    const Text& counter = LabelOf(game, "Station7Button");
    // One coin short keeps the plain colour; exactly the price is already enough for the colour of
    // an affordable upgrade.
    for (const double gold : {cost - 1, cost}) {
        game.Game().State().gold = gold;
        game.Hud().Refresh();
        EXPECT_EQ(counter.GetText(), fmt::format("SHOP COUNTER\nLv.1 · {} g", Number(cost)));
        EXPECT_EQ(counter.GetColor(), gold < cost ? palette.paper : palette.mint);
    }
    game.Game().State().counter.level = Core::Economy::MaxCounterLevel;
    game.Hud().Refresh();
    EXPECT_EQ(counter.GetText(), "SHOP COUNTER\nLv.500 · MAX");

    // A title of its own takes the name and the level out of the label.
    Text& title = game.Find("Station7Button").AddRect("Title", 0, 0, 200, 20).Add<Text>();
    // From here the HUD has a separate text to fill, and the tab's own label keeps just the price
    // line.
    game.Hud().titles.vuruvovStationTitles[ShopStations::Counter] = title;
    game.Hud().Refresh();
    EXPECT_EQ(title.GetText(), "SHOP COUNTER · Lv. 500");
    EXPECT_EQ(counter.GetText(), "Maximum level");

    // A locked station shows what its recipe costs to unlock, not the price of an upgrade.
    game.Hud().SelectStation(1);
    EXPECT_EQ(game.TextOf("Station1Button"),
              fmt::format("TORCHCAP\nLOCKED · {} g", Number(game.Game().RecipeUnlockCost(1))));
}

TEST(ShopFloor, AManagerCastsFromTheFloorOfItsOwnRoom) {
    Core::SaveState save = Testing::OpenShop();
    save.managers[0].hired = true;
    TestGame game({.save = save});
    // The game opens in the shopfront, where this manager does not stand, but the badge already
    // counts one who is ready to cast.
    EXPECT_FALSE(game.Shows("ManagerWorld0Button"));
    EXPECT_EQ(game.TextOf("Managers badge"), "1");

    game.Click("NextRoomButton");
    EXPECT_EQ(game.TextOf("Manager nameplate 0"), "FERN  CAST");
    game.Click("ManagerWorld0Button");
    // The cast starts a countdown of thirty seconds. Until it ends the button is dead, and with
    // the one hired manager busy the badge has nothing to count.
    EXPECT_EQ(game.TextOf("Manager nameplate 0"), "FERN  0:30");
    EXPECT_FALSE(game.IsUsable("ManagerWorld0Button"));
    EXPECT_FALSE(game.Shows("Managers badge"));
}

// Around the room, its outermost texels carry the ground on to both edges of a screen of any width: three side by
// side, or just wider than a texture may be. No row beside the room shows the bare background there.
TEST(ShopFloor, TheGroundReachesBothEdgesOfAScreenOfAnyWidth) {
    // The first width is 3 × 1920 pixels; the second is one more than 4096.
    for (const ScreenMetrics screen : {ScreenMetrics{5760, 1080}, ScreenMetrics{4097, 1000}}) {
        TestGame game({.screen = screen});
        DrawList list;
        BuildDrawList(game.Scene(), list);
        const Color32 background = list.background.ToColor32();
        // Alpha is left out of the comparison, since a captured pixel may differ from the
        // background in that alone.
        const auto bare = [&](Color32 pixel) {
            return pixel.r == background.r && pixel.g == background.g && pixel.b == background.b;
        };
        const Texture shown = game.Capture();
        const Rect room = game.Hud().MainFloor()->ScreenBounds();
        int bareRows = 0;
        // Starts and stops a row inside the room's bounds, so that a row the room covers in part
        // is not judged. Each row counts at most once, even if both of its ends are bare.
        for (int y = static_cast<int>(room.y) + 1; y < static_cast<int>(room.YMax()) - 1; ++y)
            bareRows += bare(shown.Pixel(0, y)) || bare(shown.Pixel(screen.width - 1, y));
        EXPECT_EQ(bareRows, 0) << screen.width;
    }
}

// A window that keeps its pixels redraws only what changed on the floor, and shows what a whole redraw shows, as the
// renderer stretches pictures for a capture too, on a screen as wide as three side by side.
TEST(ShopFloor, AKeptWindowThreeScreensWideShowsWhatAWholeRedrawShows) {
    const ScreenMetrics screen{5760, 1080};
    const SDL_Point size{screen.width, screen.height};
    TestGame game({.save = Testing::CappedShop(), .screen = screen});
    DrawList list;
    BuildDrawList(game.Scene(), list);
    Testing::KeptScreen kept(size);
    // The first frame has to be drawn whole, as there are no earlier pixels to keep.
    kept.DrawWhole(list);
    for (int step = 0; step < 4; ++step) {
        game.Wait(0.3);
        BuildDrawList(game.Scene(), list);
        // Fewer than 5760 × 1080 / 2 = 3,110,400 pixels may be redrawn. Without this bound,
        // redrawing the whole screen each time would pass too.
        EXPECT_LT(kept.DrawChanges(list), static_cast<long long>(size.x) * size.y / 2) << step;
        // A new screen for each step, so nothing from an earlier frame can hide a difference.
        Testing::KeptScreen whole(size);
        whole.DrawWhole(list);
        EXPECT_TRUE(std::ranges::equal(kept.Pixels().Pixels(), whole.Pixels().Pixels())) << step;
    }
    // Draws the same list as the last step, so both pictures show the same moment.
    Testing::KeptScreen stretched(size, false);
    stretched.DrawWhole(list);
    EXPECT_TRUE(std::ranges::equal(kept.Pixels().Pixels(), stretched.Pixels().Pixels()));
}

TEST(RoomArrows, WalkTheOfferedRoomsWithoutWrappingAndPauseForTheCrossFade) {
    TestGame game;
    ShopHud& hud = game.Hud();
    EXPECT_FALSE(game.Shows("PreviousRoomButton"));
    EXPECT_EQ(game.Find("NextRoomButton").Get<ShopIconHint>()->title, "Next room: POTION LAB");

    // Taken before leaving, to be compared with the picture that fades out.
    const auto shopfront = FloorPixels(game);
    hud.NavigateRoom(1);
    // This second step falls into the cross-fade and must be ignored, so the active room is still
    // the first one after the shopfront.
    hud.NavigateRoom(1);
    EXPECT_EQ(hud.ActiveRoom(), 0);
    EXPECT_TRUE(
        std::ranges::equal(game.Find("Room transition").Get<TextureImage>()->GetTexture()->Pixels(), shopfront));
    // The floor below already shows the new room while the old one fades above it.
    EXPECT_NE(FloorPixels(game), shopfront);
    EXPECT_FALSE(game.Shows("Station0Button") || game.Shows("NextRoomButton"));
    game.Settle();

    // The second location has a gap in its rooms.
    game.Game().State().activeLocation = 1;
    // The shopfront is left out because the walk starts in the room after it.
    std::vector<int> offered;
    for (const int room : RoomNavigationOrder) {
        if (room != ShopRoom && hud.IsVisualRoomAvailable(room)) offered.push_back(room);
    }
    // Makes sure that a room really is missing here; otherwise the walk would not prove that gaps
    // are skipped.
    ASSERT_LT(std::ssize(offered), Core::Economy::RoomCount);
    std::vector<int> walked{hud.ActiveRoom()};
    // Runs once first, so that the arrows follow the new location. The walk ends when the last
    // room hides the arrow; if rooms wrapped round, it would never end.
    for (game.Run(); game.Shows("NextRoomButton"); walked.push_back(hud.ActiveRoom())) game.Click("NextRoomButton");
    EXPECT_EQ(walked, offered);
    hud.NavigateRoom(1);
    EXPECT_FALSE(hud.IsRoomTransitioning());
    // From the last room the shopfront lies behind, so the way there is the arrow back.
    EXPECT_EQ(hud.GetRoomNavigationTarget(ShopRoom), &game.Find("PreviousRoomButton"));
}

TEST(RoomTabs, TakeOverOnAScreenWithoutRoomArrows) {
    TestGame game({.scene = Runtime::ShopSceneKind::MainMenu});
    // The altered text takes the place of the built scene under the same name. This has to happen
    // before EnterShop, which is why the game starts in the main menu.
    game.Machine().assets.texts["Scenes/Gameplay"] = EditedGameplayScene(game, [](Json& object) {
        for (Json& component : object["components"])
            if (component["type"] == "ShopRoomNavigation") component = NoComponent;
        // Swapping out the component does not hide the arrows themselves, so they are made
        // inactive as well.
        if (object["name"] == "PreviousRoomButton" || object["name"] == "NextRoomButton") object["active"] = false;
    });
    game.Hud().EnterShop();
    game.Settle();
    ShopHud& hud = game.Hud();
    EXPECT_EQ(game.TextOf("Room3Button"), "SHOP");
    EXPECT_EQ(game.TextOf("Room1Button"), "SCROLLS · LOCKED");
    EXPECT_EQ(hud.GetRoomNavigationTarget(1), &game.Find("Room1Button"));
    EXPECT_EQ(LabelOf(game, "Room3Button").GetColor(), hud.Palette().ink) << "the room shown";

    // Every potion sells well enough to open the Scriptorium.
    Core::SaveState& state = game.Game().State();
    // The first four recipes are unlocked with a million sales each, and there is gold to spare,
    // so the tab turns from locked to ready without the room being bought.
    for (int recipe = 0; recipe < 4; ++recipe) {
        state.recipes[recipe].unlocked = true;
        state.recipes[recipe].totalSold = 1'000'000;
    }
    state.gold = 1e9;
    game.Run();
    EXPECT_EQ(game.TextOf("Room1Button"), "SCROLLS · READY");
    EXPECT_EQ(LabelOf(game, "Room1Button").GetColor(), hud.Palette().gold);
    // The tab of the room being shown takes the ink colour, which therefore moves along with the
    // player.
    game.Click("Room0Button");
    EXPECT_EQ(hud.ActiveRoom(), 0);
    EXPECT_EQ(LabelOf(game, "Room0Button").GetColor(), hud.Palette().ink);
}

TEST(SettingsGear, WithoutItsPictureAsksForTheOlderIconsPixelBoxes) {
    TestGame game({.scene = Runtime::ShopSceneKind::MainMenu});
    game.Machine().assets.texts["Scenes/Gameplay"] = EditedGameplayScene(game, [](Json& object) {
        // The whole list of components is replaced, so the gear loses its picture and the screen
        // looks for the older boxes instead. The scene has none, so the first one asked for is
        // named in the error.
        if (object["name"] == "Settings gear") object["components"] = Json::array({NoComponent});
    });
    game.Hud().EnterShop();
    // The screen fails to build, so the test runs a fixed number of frames and then expects that
    // there is no HUD.
    Testing::RunFrames(game.Scene(), 10);
    EXPECT_EQ(game.App().Hud(), nullptr);
    // With no error recorded, at() throws and the test fails, where an index would read past the
    // end.
    EXPECT_EQ(game.Machine().errors.at(0),
              "Missing authored UI reference: $/Shop layout#0/SettingsButton#0/Settings gear#0/Gear pixel row 0 "
              "segment 5#0. Repair the screen template; runtime will not replace your layout.");
}

TEST(GlassChrome, LeavesTheFloorToTheTourWhichKeepsItStill) {
    // Without a save there is no open shop yet, so half a second must leave each pixel of the
    // floor as it was.
    TestGame game({.save = std::nullopt});
    const auto still = FloorPixels(game);
    game.Wait(0.5);
    EXPECT_EQ(FloorPixels(game), still);
    EXPECT_FALSE(game.Shows("NextRoomButton") || game.Shows("MainMenuButton"));

    game.App().StartTutorial();
    game.Settle();
    EXPECT_TRUE(game.IsUsable("MainMenuButton"));
    // The chrome is faded out rather than removed, so the test also checks that its buttons cannot
    // be used.
    EXPECT_EQ(game.Find("Chrome").GetGroup()->alpha, 0);
    EXPECT_FALSE(game.Shows("Bottom dock") || game.IsUsable("OrdersButton"));
    EXPECT_EQ(game.TextOf("Income"), "Shop closed");

    // Puts an open shop in place of the tour's state in one step, and the chrome has to return
    // from that alone.
    game.Game().State() = Testing::OpenShop();
    game.Hud().SelectStation(ShopStations::Counter);
    game.Run(2);
    EXPECT_FALSE(game.Shows("MainMenuButton"));
    EXPECT_TRUE(game.IsUsable("BottomRoomsButton") && game.IsUsable("OrdersButton"));
    EXPECT_EQ(game.TextOf("Income"), "+1.1 / sec");
    // The badge and the board word the same count in two places, and both must follow it.
    CompleteOrders(game, 2);
    EXPECT_EQ(game.TextOf("Order ready badge"), "2");
    EXPECT_EQ(game.TextOf("OrderBoardButton"), "ORDERS\n2 READY");
}

TEST(BottomDock, TheRoomDrawerListsOfferedRoomsAndClosesByItsOwnTab) {
    TestGame game;
    game.Click("BottomRoomsButton");
    EXPECT_EQ(game.Focused(), "CloseRoomsButton");
    // Room 5 is not offered yet, so the drawer leaves it out. The arrows make way while the drawer
    // is open.
    EXPECT_FALSE(game.Shows("RoomPicker5Button") || game.Shows("NextRoomButton"));
    // The tab that opened the drawer closes it again.
    game.Click("BottomRoomsButton");
    EXPECT_FALSE(game.Hud().IsRoomPickerOpen());

    game.Click("BottomRoomsButton");
    game.Click("RoomPicker2Button");
    EXPECT_FALSE(game.Hud().IsRoomPickerOpen());
    EXPECT_EQ(game.TextOf("Room title"), "STAFFS");
}

TEST(BottomDock, TheClassicButtonCollectsEveryFinishedOrder) {
    TestGame game({.classic = true});
    // With nothing finished the button is dead, and at the end its label falls back to a count of
    // zero.
    EXPECT_FALSE(game.IsUsable("CollectAllOrdersButton"));
    CompleteOrders(game, 3);
    EXPECT_EQ(game.TextOf("CollectAllOrdersButton"), "Collect all · 3");
    game.Click("CollectAllOrdersButton");
    EXPECT_EQ(game.Game().State().completedOrders, 3);
    EXPECT_EQ(game.TextOf("CollectAllOrdersButton"), "Orders · 0 ready");
}

TEST(StationCard, TakesTheNextGoalsPlaceWithoutWaitingForAFrame) {
    TestGame game({.classic = true});
    // Asserted first, since the goal's later absence would prove nothing if it had not been there.
    ASSERT_TRUE(game.Shows("NextGoalButton"));
    // Taps through the HUD and runs no frame afterwards, so the goal has to give way within the
    // call itself.
    game.Hud().TapStation(ShopStations::Counter);
    EXPECT_TRUE(game.Hud().IsStationSelectionOpen());
    EXPECT_FALSE(game.Shows("NextGoalButton"));
}

TEST(StationCard, DescribesTheStationAndNeverComesBackByItself) {
    TestGame game({.classic = true});
    ShopHud& hud = game.Hud();
    game.Click("RetailButton");
    EXPECT_EQ(game.TextOf("Station card level"), "SALES · LEVEL 1 / 500");
    // The counter is not a workshop, so its card offers no workshop options.
    EXPECT_FALSE(game.Shows("SelectedWorkshopOptionsButton"));
    // Leaving the room closes the card of a station that stayed behind.
    game.Click("NextRoomButton");
    EXPECT_FALSE(hud.IsStationSelectionOpen());

    game.Click("Plot1Button");
    EXPECT_EQ(game.TextOf("Station card level"), "Torchcap · LOCKED");
    for (const auto& [shortcut, page] : {std::pair{"SelectedStationUpgradeButton", Page::Station},
                                         std::pair{"SelectedWorkshopOptionsButton", Page::Workshop}}) {
        // Selected again for each shortcut, because the card stays closed after the page it led to
        // is left with Escape.
        game.Click("Plot1Button");
        game.Click(shortcut);
        EXPECT_TRUE(hud.IsPageOpen(page));
        game.Press(Key::Escape);
        EXPECT_FALSE(hud.IsStationSelectionOpen());
    }
}

}  // namespace
}  // namespace Quorvel::UI
