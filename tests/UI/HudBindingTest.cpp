/*
 * Checks how the shop screen binds to its authored scene: which error a missing reference gives,
 * what a copied screen keeps, how the layout fits a display and what scene changes leave behind.
 * The failure tests start on the title, alter the stored text of the gameplay scene and only then
 * enter the shop, so the altered text is what gets loaded. Scene changes take frames to finish, so
 * frames run before the results are read. The last test calls two number formatters directly,
 * without a game.
 */
#include <gmock/gmock.h>

#include <regex>

#include "Base/Errors.h"
#include "Core/SaveJson.h"
#include "Engine/Ui/Text.h"
#include "Engine/Ui/UiCanvas.h"
#include "Support/TestGame.h"
#include "UI/Kit/UiHierarchyBindings.h"

namespace Quorvel::UI {
namespace {

using Runtime::ShopSceneKind;
using testing::ElementsAre;
using Testing::TestGame;
using testing::ThrowsMessage;

TEST(HudBinding, AMissingObjectIsNamedAndTheShopIsStillSaved) {
    TestGame game({.scene = ShopSceneKind::MainMenu});
    std::string scene = *game.Machine().assets.ReadText("Scenes/Gameplay");
    const std::string key = "$/Shop layout#0/PopupBackdrop#0/PopupPanel#0/Dismiss hint#0";
    // The key stays in the text but no longer matches exactly, and the JSON stays well formed. If
    // the key were absent, find would give npos and insert would throw, so a renamed object cannot
    // make the test pass by accident.
    scene.insert(scene.find(key), "lost ");
    game.Machine().assets.texts["Scenes/Gameplay"] = scene;

    game.Hud().EnterShop();
    Testing::RunFrames(game.Scene(), 10);
    // The half-bound screen must shrug off input.
    Testing::ClickAt(game.Scene(), {800, 500});
    Testing::PressKey(game.Scene(), Key::Escape);
    EXPECT_EQ(game.App().Hud(), nullptr);
    EXPECT_EQ(game.Machine().errors.at(0), "Missing authored UI reference: " + key +
                                               ". Repair the screen template; runtime will not replace your layout.");

    // Set after the binding has failed, so finding 77 in the file proves that a save was written
    // later than the failure.
    game.Game().State().gems = 77;
    const Path save = game.App().SavePath();
    game.Quit();
    EXPECT_EQ(Core::ReadSaveJson(FileSystem::Disk().Read(save)).gems, 77);
}

// A control that a layout makes by hand is found through the screen's holder, not the binding table.
TEST(HudBinding, AMissingHandMadeControlIsNamed) {
    const struct {
        bool classic;
        std::string field;
        int index;  ///< In an array field; -1 for a single handle.
        std::string name;
    } cases[] = {
        {false, "optionsHelpButton", -1, "ShopV017Controls.optionsHelpButton"},
        {true, "locationAchievementAction", -1, "ShopV017Controls.locationAchievementAction"},
        {false, "roomButtons", 3, "ShopV017Controls.roomButtons[3]"},
        {true, "extraTapTargets", 0, "ShopV017Controls.extraTapTargets[0]"},
    };
    for (const auto& [classic, field, index, name] : cases) {
        SCOPED_TRACE(name);
        TestGame game({.scene = ShopSceneKind::MainMenu, .classic = classic});
        std::string scene = *game.Machine().assets.ReadText("Scenes/Gameplay");
        std::smatch found;
        // The array form skips as many entries as the index says and captures the next: index 3 in
        // [11,12,13,14] captures 14. It expects no spaces, and no null among the entries it skips.
        const std::regex value(index < 0 ? "\"" + field + "\":(\\d+)"
                                         : "\"" + field + "\":\\[(?:\\d+,){" + std::to_string(index) + "}(\\d+)");
        ASSERT_TRUE(std::regex_search(scene, found, value));
        // The match holds iterators into the scene text, so nothing may change that text between
        // the search and this replacement.
        scene.replace(found.position(1), found.length(1), "null");
        game.Machine().assets.texts["Scenes/Gameplay"] = scene;

        game.Hud().EnterShop();
        Testing::RunFrames(game.Scene(), 10);
        EXPECT_EQ(game.App().Hud(), nullptr);
        EXPECT_EQ(game.Machine().errors.at(0),
                  "Missing authored control reference: " + name +
                      ". Repair the screen template; runtime will not replace your layout.");
    }
}

TEST(HudBinding, ACopyBindsAfreshAndKeepsWhatWasAuthored) {
    for (const ShopSceneKind scene : {ShopSceneKind::MainMenu, ShopSceneKind::Gameplay}) {
        TestGame game({.scene = scene});
        const std::string focused = game.Focused();
        SceneObject& holder = game.Scene().CreateObject("Holder");
        // Being inactive, the holder keeps the copy out of the running scene while it is bound by
        // hand.
        holder.SetActive(false);
        SceneObject& copy = game.Hud().Object().Clone(&holder);
        Text& label = *copy.Find<Button>("CancelActionButton")->Object().Find<Text>();
        label.SetText("NEVER MIND");
        label.SetFontSize(17);
        const std::size_t objects = copy.FindAll<SceneObject>().size();

        ShopHud& hud = *copy.Get<ShopHud>();
        // The flag says whether the title is expected. It is the opposite of the truth for both
        // scenes, so both must throw.
        EXPECT_THAT([&] { hud.Initialize(game.App(), scene != ShopSceneKind::MainMenu); },
                    ThrowsMessage<InvalidOperationException>("The scene entry and authored screen kind do not match."));
        hud.Initialize(game.App());
        hud.Initialize(game.App());
        EXPECT_THAT([&] { hud.Initialize(holder.Add<ShopApp>()); },
                    ThrowsMessage<InvalidOperationException>("A screen cannot bind to two sessions."));

        EXPECT_EQ(label.GetText(), "NEVER MIND");
        EXPECT_EQ(label.FontSize(), 17);
        EXPECT_EQ(copy.FindAll<SceneObject>().size(), objects);
        // The copy's handles must lead into the copy itself, not back to the screen it was cloned
        // from.
        EXPECT_TRUE(hud.Root()->IsInside(copy));
        EXPECT_EQ(game.Focused(), focused);
        holder.Destroy();
        game.Run(2);
    }
}

// Binding gives an element no look of its own, so one that no authored layout styles sits, unplaced, in the middle
// of its parent, in no font.
TEST(HudBinding, EveryNamedElementHasAnAuthoredLook) {
    struct Screen {
        ShopSceneKind scene;
        bool classic;
    };
    for (const auto [scene, classic] : {Screen{ShopSceneKind::MainMenu, false}, Screen{ShopSceneKind::Gameplay, false},
                                        Screen{ShopSceneKind::Gameplay, true}}) {
        TestGame game({.scene = scene, .classic = classic});
        std::vector<const UiRect*> named;
        for (const auto& entry : game.Hud().Object().Get<UiHierarchyBindings>()->elements) {
            named.push_back(entry.target.Get());
        }
        // The title menu keeps its own references.
        if (const auto* menu = game.Hud().Object().Find<UiRect>("MainMenu")) {
            for (const UiRect* element : menu->FindAll<UiRect>()) named.push_back(element);
        }
        // Guards against a nearly empty list, with which the loop below would pass without
        // checking much.
        ASSERT_GT(named.size(), 500u);
        for (const UiRect* element : named) {
            EXPECT_NE(element->Geometry(), RectGeometry{}) << element->Path();
            const Text* text = element->Get<Text>();
            EXPECT_TRUE(!text || text->Style().font) << element->Path();
        }
    }
}

TEST(HudBinding, TheLayoutSitsInTheMiddleOfTheSafeArea) {
    struct Case {
        ScreenMetrics screen;
        float scale;
        Vec2 offset;
    };
    // The scale is the smaller of width / 1600 and height / 1000 of the safe area, but at least
    // 0.1; an area without width counts as the whole screen. In the last case 800 x 500 gives 0.5,
    // and the area's centre lies 100 pixels right of the screen's, which is 200 layout units at
    // that scale.
    const Case cases[] = {
        {{3200, 2000}, 2, {0, 0}},
        {{800, 1000}, 0.5f, {0, 0}},
        {{100, 100}, 0.1f, {0, 0}},
        {{3200, 2000, {40, 40, 0, 500}}, 2, {0, 0}},
        {{2600, 1080, {100, 40, 2400, 1000}}, 1, {0, 0}},
        {{2600, 1080, {200, 80, 2400, 1000}}, 1, {100, 40}},
        {{1000, 500, {200, 0, 800, 500}}, 0.5f, {200, 0}},
    };
    TestGame game;
    for (const auto& [screen, scale, offset] : cases) {
        game.Machine().display.metrics = screen;
        game.Run();
        EXPECT_EQ(game.Hud().Canvas()->ScaleFactor(), scale) << screen.width;
        EXPECT_EQ(game.Hud().Root()->AnchoredPosition(), offset) << screen.width;
    }
}

TEST(HudBinding, RoundTripsToTheTitleLeaveNothingBehind) {
    TestGame game;
    game.Hud().SelectStation(6);
    const std::size_t roots = game.Scene().Roots().size();
    for (int trip = 0; trip < 20; ++trip) {
        // The handle reads as empty once its screen is destroyed, which shows that the old screen
        // went away even with a page open.
        const Handle<ShopHud> left = game.Hud();
        game.Hud().OpenManagers();
        game.Hud().ShowMainMenu();
        game.Settle();
        ASSERT_TRUE(!left && game.Hud().IsMainMenuOpen());
        game.Hud().EnterShop();
        game.Settle();
    }
    EXPECT_EQ(game.Scene().Roots().size(), roots);
    EXPECT_EQ(game.Hud().SelectedStation(), 6);
}

// From a thousand up, decimals are cut, not rounded: 1500.9 gives 1,500. Durations round up to the
// next second, so 59.2 gives 1:00; they have no hours, and negative or infinite ones give 0:00.
TEST(HudText, RatesAndCountdowns) {
    EXPECT_THAT((std::array{RateNumber(5.4), RateNumber(999.456), RateNumber(1500.9), RateNumber(1'234'567)}),
                ElementsAre("5.4", "999.46", "1,500", "1.23M"));
    EXPECT_THAT((std::array{FormatDuration(-3), FormatDuration(59.2), FormatDuration(3600), FormatDuration(INFINITY)}),
                ElementsAre("0:00", "1:00", "60:00", "0:00"));
}

}  // namespace
}  // namespace Quorvel::UI
