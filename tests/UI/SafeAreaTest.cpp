/*
 * Tests the layout parts on a bare canvas with a fake host, without the game around them, so every
 * expected number can be worked out from the screen set in the fixture. That screen is 2000 by
 * 1000 pixels with a safe area from x 100 to 2000. Tests add rectangles to the root, run frames so
 * that the layout takes effect, and then compare pixel bounds or ask which button a touch would
 * reach.
 */
#include <gtest/gtest.h>

#include "Engine/Ui/Image.h"
#include "Engine/Ui/Raycast.h"
#include "Engine/Ui/Text.h"
#include "Engine/Ui/UiCanvas.h"
#include "Support/FakeHost.h"
#include "UI/Layout/ShopPopupLayout.h"
#include "UI/Layout/ShopRoomNavigation.h"
#include "UI/Layout/ShopTouchTarget.h"

namespace Quorvel::UI {
namespace {

/// A phone of density 3 with a notch on its left, drawn at one pixel to a unit.
class SafeArea : public testing::Test {
protected:
    SafeArea() {
        host.display.metrics = {2000, 1000, {100, 0, 1900, 1000}, 480, true};
        screen.Add<UiCanvas>();
        screen.Add<UiRaycaster>();
        engine.RunFrame();
    }

    /// 60 pixels square, around the middle of the screen's height.
    Button& AddButton(float x) {
        // `x` is the left edge. Spanning 470 to 530, the button is crossed by the touches that
        // `ButtonAt` makes at 500.
        UiRect& rect = screen.AddRect("Button", x, 470, 60, 60);
        rect.Add<Image>();
        rect.Add<Button>();
        rect.Add<ShopTouchTarget>();
        return *rect.Get<Button>();
    }

    Button* ButtonAt(float x) {
        // The frame lets changes made since the last probe take effect before the hit is looked
        // up.
        engine.RunFrame();
        const UiRect* hit = FrontmostHit(engine, {x, 500});
        return hit ? hit->Get<Button>() : nullptr;
    }

    Testing::FakeHost host;
    // Declared after `host` and before `screen`, since members are built in this order and each
    // needs the one before it.
    Engine engine{host.Get()};
    UiRect& screen = UiRect::CreateRoot(engine, "Screen");
};

TEST_F(SafeArea, ADrawerScalesToFitAndSlidesToItsEdge) {
    UiRect& panel = screen.AddRect("Panel", 0, 0, 1, 1);
    Text& title = panel.AddRect("Title", 0, 0, 1, 1).Add<Text>();
    auto& drawer = panel.Add<ShopPopupLayout>();
    drawer.panel = panel;
    drawer.configured = drawer.useSideDrawers = drawer.compactGlassSizing = true;
    drawer.defaultLayout = {{0, 0}, {500, 752}, {{title.Object(), {5, 5}, {50, 50}, 31}}};
    drawer.stationLayout = {{0, 0}, {400, 400}, {}};

    drawer.Apply(ShopPopupLayout::Mode::Recipes);  // Not authored, so the default layout stands in.
    drawer.OpenDrawer(ShopPopupLayout::Dock::Left);
    EXPECT_EQ(title.FontSize(), 31);
    // A margin of 30 at both ends leaves 940 of 1000 pixels, so the scale is 940 / 752 = 1.25 and
    // the width 500 × 1.25 = 625. The drawer starts its slide 625 + 100 to the left of its resting
    // place at 150.
    EXPECT_NEAR(panel.ScreenBounds().y, 30, 0.01);
    EXPECT_NEAR(panel.ScreenBounds().height, 940, 0.01);
    EXPECT_NEAR(panel.ScreenBounds().x, 150 - (625 + 100), 0.01);

    const auto runFrames = [&](int count) {
        Testing::RunFrames(engine, count);
        drawer.RefreshResponsiveScale();
    };
    drawer.entryDuration = 0.2f;
    runFrames(6);
    EXPECT_TRUE(drawer.IsEntering());
    // At 60 frames a second, six frames are half of 0.2 s, and a cubic ease then has (1 − 0.5)³ =
    // 1/8 of the way left. Thirteen frames outlast the slide.
    EXPECT_NEAR(panel.ScreenBounds().x, 150 - (625 + 100) / 8.0, 0.01);
    runFrames(7);
    EXPECT_FALSE(drawer.IsEntering());
    EXPECT_NEAR(panel.ScreenBounds().x, 150, 0.01);

    drawer.Apply(ShopPopupLayout::Mode::Station);
    drawer.OpenDrawer(ShopPopupLayout::Dock::Right);
    runFrames(13);
    EXPECT_NEAR(panel.ScreenBounds().XMax(), 1950, 0.01);
    // The height would allow 940 / 400 = 2.35, yet this drawer grows only to 1.15.
    EXPECT_NEAR(panel.ScreenBounds().width, 400 * 1.15, 0.01);
}

TEST_F(SafeArea, ATouchGoesToTheNearestButtonOfItsLayer) {
    Button& left = AddButton(500);
    Button& right = AddButton(580);
    // The artwork spans 500 to 560. Padding of 42 on each side widens 60 pixels to 144, which is
    // 48 units at density 3, so the touch area begins at 458.
    EXPECT_EQ(ButtonAt(457), nullptr);
    EXPECT_EQ(ButtonAt(459), &left);
    EXPECT_EQ(ButtonAt(555), &left) << "within the padding of the button in front, but on this one's artwork";
    // The gap between the two runs from 560 to 580, so its middle, 570, is equally far from both.
    EXPECT_EQ(ButtonAt(569), &left);
    EXPECT_EQ(ButtonAt(570), &left) << "a tie goes to the older one";
    EXPECT_EQ(ButtonAt(571), &right);

    left.SetInteractable(false);
    // A disabled button gives up its padding, to its neighbour where they overlap, but still
    // covers its own artwork.
    EXPECT_EQ(ButtonAt(459), nullptr);
    EXPECT_EQ(ButtonAt(569), &right);
    EXPECT_EQ(ButtonAt(555), &left);

    // With a scope that `left` was not given, `right` no longer shares touches with it, and its
    // padding in front wins even over the artwork.
    right.Object().Get<ShopTouchTarget>()->scope = screen;
    EXPECT_EQ(ButtonAt(555), &right);
}

TEST_F(SafeArea, NothingIsTouchedUnderTheNotchAndTheArrowsKeepClearOfIt) {
    auto& arrows = screen.Add<ShopRoomNavigation>();
    arrows.previousButton = AddButton(70);
    arrows.nextButton = AddButton(900);
    // The button spans 70 to 130, so the notch's edge at 100 cuts through it and only the part
    // beyond can be touched.
    EXPECT_EQ(ButtonAt(90), nullptr);
    EXPECT_EQ(ButtonAt(110), arrows.previousButton);

    arrows.dockToSafeAreaEdges = true;
    arrows.verticalPosition = 1;
    arrows.nextButton->Object().SetScale(2);
    engine.RunFrame();
    EXPECT_EQ(arrows.previousButton->Object().ScreenBounds(), (Rect{124, 940, 60, 60}));
    // The margin grows with the button: 24 pixels for the plain one, 48 at scale 2. The position
    // of 1 puts each button's far side at 1000, hence 940 and 880.
    EXPECT_EQ(arrows.nextButton->Object().ScreenBounds(), (Rect{2000 - 48 - 120, 880, 120, 120}));
}

}  // namespace
}  // namespace Quorvel::UI
