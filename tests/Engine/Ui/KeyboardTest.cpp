/*
 * Drives the selection with arrows, Tab, Enter and Space over buttons at known places, and checks
 * which one ends up selected. The buttons of the fixture are shared by the tests, which add,
 * disable or hide some to bend the route. Rectangles count upwards from the bottom-left, so a
 * button at 500 stands above one at 300. Clicks land in the list that the base fixture keeps.
 */
#include "Engine/Ui/ScreenFixture.h"

namespace Quorvel::Testing {
namespace {

using testing::ElementsAre;

/// Three buttons in a row, and one under the first.
class KeyboardTest : public ScreenFixture {
protected:
    std::string After(Key key, bool shift = false) {
        PressKey(engine, key, shift);
        return focus.Selected() ? focus.Selected()->Name() : "nothing";
    }

    Button& left = AddButton(screen, "left", {0, 500, 100, 50});
    Button& middle = AddButton(screen, "middle", {200, 500, 100, 50});
    Button& right = AddButton(screen, "right", {400, 500, 100, 50});
    Button& below = AddButton(screen, "below", {0, 300, 100, 50});
};

// Records a selection as its cause and a deselection as an empty optional, so that one list keeps
// the order of both.
class SelectionWatcher final : public UiComponent, public SelectionHandler {
public:
    std::vector<std::optional<SelectCause>> heard;

    void OnSelect(SelectCause cause) override { heard.emplace_back(cause); }
    void OnDeselect() override { heard.emplace_back(); }
};

TEST_F(KeyboardTest, ArrowsMoveToTheNearestControlAndStopAtTheEdge) {
    // Nothing is selected yet, so the first arrow only picks a starting control, whatever its
    // direction.
    EXPECT_EQ(After(Key::Down), "left");
    EXPECT_EQ(After(Key::Right), "middle");
    EXPECT_EQ(After(Key::Up), "middle");
    EXPECT_EQ(After(Key::Down), "below");
    EXPECT_EQ(After(Key::Up), "left");
}

TEST_F(KeyboardTest, AnArrowNeverJumpsOverAWideButton) {
    AddButton(screen, "wide", {0, 440, 500, 50});
    left.Select();
    // By distance between centres "below" would win: it is 200 away from "left", while "wide" is
    // about 209 away. The gap between the edges has to count.
    EXPECT_EQ(After(Key::Down), "wide");
    EXPECT_EQ(After(Key::Down), "below");
}

TEST_F(KeyboardTest, TabGoesInReadingOrderWhateverTheOrderOfDrawing) {
    AddButton(screen, "between", {120, 510, 60, 50});
    AddButton(screen, "above", {400, 700, 100, 50}).Select();
    // "between" starts ten units higher than "left" but overlaps its row, so it is taken by its x
    // within that row. After the last control Tab wraps to the top.
    for (const char* next : {"left", "between", "middle", "right", "below", "above"}) EXPECT_EQ(After(Key::Tab), next);
}

TEST_F(KeyboardTest, NavigationPassesOverWhatCannotBeReached) {
    left.Select();
    middle.SetInteractable(false);
    below.SetNavigation(Navigation::None);
    EXPECT_EQ(After(Key::Right), "right");
    // "below" has its navigation switched off, so Tab wraps from "right" straight to "left".
    EXPECT_EQ(After(Key::Tab), "left");

    middle.SetInteractable(true);
    EXPECT_EQ(After(Key::Tab, true), "right");
    right.SetInteractable(false);
    // "right" became unusable while selected, yet its place still serves as the starting point for
    // going back.
    EXPECT_EQ(After(Key::Tab, true), "middle");
    middle.Object().SetActive(false);
    // The other three are now hidden, disabled or without navigation, so "left" is all that can be
    // reached, even against the arrow's direction.
    EXPECT_EQ(After(Key::Right), "left");
}

TEST_F(KeyboardTest, TabPassesOverPointerOnlyControlsAndFollowsRanksAmongSiblings) {
    left.SetKeyboardStop(false);
    // A zigzag of ranked signs, which the reading order would take as first, third, then below, second.
    UiRect& route = AddBox(screen, "route", {0, 0, 1000, 1000}).Object();
    AddButton(route, "first", {600, 500, 50, 50}).SetTabRank(1);
    AddButton(route, "second", {600, 300, 50, 50}).SetTabRank(2);
    AddButton(route, "third", {800, 500, 50, 50}).SetTabRank(3);
    // Ranked siblings share out the places that reading order gives them. Those are the third,
    // fourth and sixth here, filled by rank with "first", "second" and "third", while the unranked
    // "below" keeps the fifth.
    for (const char* next : {"middle", "right", "first", "second", "below", "third", "middle"}) {
        EXPECT_EQ(After(Key::Tab), next);
    }
    EXPECT_EQ(After(Key::Tab, true), "third");
    EXPECT_EQ(After(Key::Tab, true), "below");
    // Straight above it lies the pointer's own control.
    EXPECT_EQ(After(Key::Up), "middle");
}

TEST_F(KeyboardTest, EnterAndSpaceSubmitOncePerPress) {
    middle.Select();
    const InputEvent held[] = {KeyInput{.key = Key::Enter, .repeat = true}};
    PressKey(engine, Key::Enter);
    // A repeat event from a key held down must not submit again.
    engine.RunFrame(held);
    PressKey(engine, Key::Space);
    middle.Object().SetActive(false);
    // The selected button is hidden by now, so this press adds no third click.
    PressKey(engine, Key::Enter);
    EXPECT_THAT(clicks, ElementsAre("middle", "middle"));
}

TEST_F(KeyboardTest, ASelectionKnowsWhatCausedIt) {
    const SelectionWatcher& watcher = middle.Object().Add<SelectionWatcher>();
    left.Select();
    PressKey(engine, Key::Right);
    // Selecting what is already selected is not reported, so the watcher hears nothing here.
    middle.Select();
    EXPECT_TRUE(focus.IsKeyboardInUse());

    // This point is on no control, so the click only clears the selection; the next one hits
    // "middle".
    ClickAt(engine, {900, 900});
    ClickAt(engine, {250, 525});
    EXPECT_FALSE(focus.IsKeyboardInUse());
    EXPECT_THAT(watcher.heard, ElementsAre(SelectCause::Navigation, std::nullopt, SelectCause::Pointer));
}

}  // namespace
}  // namespace Quorvel::Testing
