/*
 * Sends pointer input at screen points and checks which objects are hit, which handler gets the
 * click and how a button's look follows. Raycasts list the hits front to back, and a click climbs
 * from the frontmost hit to the nearest ancestor that handles it. Boxes are placed from the
 * bottom-left corner, so hit points can be read off their rectangles. Buttons made by the fixture
 * add their names to a shared list, whose order shows what was clicked.
 */
#include "Engine/Ui/Dispatch.h"
#include "Engine/Ui/Raycast.h"
#include "Engine/Ui/ScreenFixture.h"
#include "Engine/Ui/UiTypes.h"

namespace Quorvel::Testing {
namespace {

using Action = PointerInput::Action;
using testing::ElementsAre;
using testing::IsEmpty;

class PointerTest : public ScreenFixture {
protected:
    std::vector<std::string> HitsAt(Vec2 point) const {
        std::vector<std::string> names;
        for (const RaycastHit& hit : Raycast(engine, point)) names.push_back(hit.object->Name());
        return names;
    }
};

// Compares in screen pixels, and the centre line itself is rejected.
class LeftHalfOnly final : public UiComponent, public HitFilter {
    bool AcceptsHit(Vec2 point) const override { return point.x < Object().ScreenCenter().x; }
};

// Does nothing with the click; being a handler is enough to end its climb to the parents.
class ClickStopper final : public UiComponent, public ClickHandler {
    void OnClick(Vec2 /*screenPoint*/) override {}
};

TEST_F(PointerTest, HitsComeFrontmostFirst) {
    const Rect area{0, 0, 100, 100};
    UiRect& floor = AddBox(screen, "floor", area).Object();
    // A fully transparent box can still be hit. The three below it are passed over for other
    // reasons: not a target, disabled, inactive.
    AddBox(floor, "clear", area).SetAlpha(0);
    AddBox(floor, "label", area).SetRaycastTarget(false);
    AddBox(floor, "disabled", area).SetEnabled(false);
    AddBox(floor, "hidden", area).Object().SetActive(false);
    Image& popup = AddBox(screen, "popup", area);
    EXPECT_THAT(HitsAt({50, 50}), ElementsAre("popup", "clear", "floor"));
    EXPECT_EQ(Raycast(engine, {50, 50}).front().depth, 3);
    EXPECT_EQ(popup.Depth(), 3);

    floor.MoveToFront();
    // The children move along with their parent and stay in front of it.
    EXPECT_THAT(HitsAt({50, 50}), ElementsAre("clear", "floor", "popup"));
    // The group takes its whole subtree out of the raycast, "clear" included.
    floor.Add<UiGroup>().blocksRaycasts = false;
    EXPECT_THAT(HitsAt({50, 50}), ElementsAre("popup"));
}

TEST_F(PointerTest, PaddingWidensAHitAreaInLocalUnitsAndAFilterNarrowsIt) {
    screen.Add<UiScaler>().scaleFactor = 2;
    Image& box = AddBox(screen, "box", {100, 100, 20, 20});
    box.SetRaycastPadding({.left = -10, .top = 5});
    // At scale 2 the box spans 200 to 240 pixels both ways. Ten units of negative left padding
    // move that edge to 180, and five units of positive top padding bring the top down to 230, so
    // 181 hits while 179 and a height of 235 miss.
    EXPECT_THAT(HitsAt({181, 210}), ElementsAre("box"));
    EXPECT_THAT(HitsAt({179, 210}), IsEmpty());
    EXPECT_THAT(HitsAt({210, 235}), IsEmpty());

    box.Object().Add<LeftHalfOnly>();
    // The filter splits the box at its centre, 220 pixels.
    EXPECT_THAT(HitsAt({215, 210}), ElementsAre("box"));
    EXPECT_THAT(HitsAt({225, 210}), IsEmpty());
}

TEST_F(PointerTest, AClickGoesToTheNearestHandlerUnderBothPressAndRelease) {
    UiRect& backdrop = AddButton(screen, "backdrop", {0, 0, 1600, 1000}).Object();
    UiRect& panel = AddBox(backdrop, "panel", {0, 0, 400, 400}).Object();
    panel.Add<ClickStopper>();
    UiRect& icon = AddBox(AddButton(panel, "buy", {0, 0, 100, 100}).Object(), "icon", {0, 0, 20, 20}).Object();

    // The click hits the icon and climbs to "buy". The next one ends at the panel's stopper, and
    // the third reaches the backdrop.
    ClickAt(engine, {10, 10});
    ClickAt(engine, {300, 300});
    ClickAt(engine, {900, 900});
    // Pressed over "buy" but released over the backdrop: the two handlers differ, so neither is
    // clicked.
    UsePointer(engine, Action::Down, {50, 50});
    UsePointer(engine, Action::Up, {900, 900});
    EXPECT_THAT(clicks, ElementsAre("buy", "backdrop"));

    // SendClick tries only the object itself, whereas BubbleClick climbs and returns the object
    // that took the click.
    EXPECT_FALSE(SendClick(icon));
    EXPECT_EQ(BubbleClick(icon), icon.Parent());
    EXPECT_EQ(clicks.size(), 3u);
}

TEST_F(PointerTest, AButtonThatCannotBeUsedSwallowsTheClick) {
    UiRect& backdrop = AddButton(screen, "backdrop", {0, 0, 1600, 1000}).Object();
    Button& buy = AddButton(backdrop, "buy", {0, 0, 100, 100});
    buy.SetInteractable(false);
    // "buy" lies inside the clickable backdrop, so a click that climbed past the disabled button
    // would show up in the list.
    ClickAt(engine, {50, 50});
    buy.SetInteractable(true);
    screen.Add<UiGroup>().interactable = false;
    ClickAt(engine, {50, 50});

    EXPECT_THAT(clicks, IsEmpty());
    EXPECT_EQ(focus.Selected(), nullptr);
}

TEST_F(PointerTest, AButtonMayVanishUnderThePointer) {
    Button& once = AddButton(screen, "once", {0, 0, 100, 100});
    // This is added to the fixture's listener, so the name is still noted when the button destroys
    // itself during its own click.
    once.AddListener([&] { once.Object().Destroy(); });
    Button& held = AddButton(screen, "held", {200, 0, 100, 100});

    ClickAt(engine, {50, 50});
    // The click had selected the button, so Enter now meets a selection whose object is gone.
    PressKey(engine, Key::Enter);
    UsePointer(engine, Action::Down, {250, 50});
    held.Object().Destroy();
    // The frame between press and release lets the destruction finish, so the release must cope
    // with a pressed object that no longer exists.
    engine.RunFrame();
    UsePointer(engine, Action::Up, {250, 50});

    EXPECT_THAT(clicks, ElementsAre("once"));
    EXPECT_THAT(host.errors, IsEmpty());
}

TEST_F(PointerTest, ListenersAreReplacedEndedAndNeverCloned) {
    RegisterUiTypes();
    Button& button = AddButton(screen, "first", {0, 0, 100, 100});
    // Replaces the listener from AddButton, so "first" is never noted.
    button.SetListener([&] { clicks.push_back("second"); });
    Subscription extra = button.Subscribe([&] { clicks.push_back("extra"); });
    button.Click();
    extra.Reset();
    button.Click();

    SceneObject& copy = button.Object().Clone(&screen);
    copy.Get<Button>()->Click();
    EXPECT_THAT(clicks, ElementsAre("second", "extra", "second"));
    // The reference to the graphic must point into the copy, or the copy would tint the original's
    // image.
    EXPECT_EQ(copy.Get<Button>()->TargetGraphic(), copy.Get<Image>());
    EXPECT_EQ(FrontmostHit(engine, {50, 50}), &copy);
}

TEST_F(PointerTest, TheTintFollowsTheStateAndFades) {
    Button& button = AddButton(screen, "button", {0, 0, 100, 100});
    button.SetColors(
        {.highlighted = {0.8f}, .pressed = {0.6f}, .selected = {0.4f}, .disabled = {0.2f}, .fadeSeconds = 0.1f});
    const auto red = [&] { return button.TargetGraphic()->Tint().r; };
    // Ten frames outlast the fade of 0.1 s, which takes six at sixty a second.
    const auto settledRed = [&](Action action) {
        UsePointer(engine, action, {50, 50});
        RunFrames(engine, 10);
        return red();
    };

    button.SetInteractable(false);
    engine.RunFrame();
    EXPECT_EQ(red(), 0.2f);
    button.SetInteractable(true);
    RunFrames(engine, 3);
    // Three frames are half the fade, so the tint is halfway from 0.2 back to 1.
    EXPECT_NEAR(red(), 0.6f, 0.001f);

    EXPECT_EQ(settledRed(Action::Move), 0.8f);
    EXPECT_EQ(settledRed(Action::Down), 0.6f);
    // The click has also selected the button, but the highlight wins while the pointer is over it.
    // Only leaving brings out the selected tint.
    EXPECT_EQ(settledRed(Action::Up), 0.8f);
    EXPECT_EQ(settledRed(Action::Leave), 0.4f);
}

}  // namespace
}  // namespace Quorvel::Testing
