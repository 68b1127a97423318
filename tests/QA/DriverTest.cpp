/*
 * Runs a verification tour inside a test game and checks where it clicks when something covers its
 * target. The fixture relaunches the game with an output folder, lays a box over the counter's
 * picture and runs frames until the tour has written its report. The tests compare that report
 * with the state of the game, so a click that was reported but had no effect would be noticed.
 */
#include <gmock/gmock.h>

#include "Base/Json.h"
#include "Engine/Ui/Image.h"
#include "QA/Driver/Click.h"
#include "QA/Harness/ShopTables.h"
#include "Support/TestGame.h"

namespace Quorvel::QA {
namespace {

using testing::Contains;
using testing::HasSubstr;

Step ClickTheCounter(RuntimeSmoke& run) {
    run.FindSession();
    co_await Click(run, "RetailButton");
}

/// A verification run in a test game, whose tour only clicks the counter's picture.
class CounterClick : public testing::Test {
protected:
    CounterClick() {
        // The arguments are set before Relaunch, so that the relaunched game starts with them.
        game.Machine().launch.arguments = {std::string(RuntimeSmoke::OutputFlag), output.Get().string()};
        game.Relaunch();
    }

    /// Puts a box over the middle of the counter's picture, as a label might stand there, `share` of its size.
    void Cover(float share) {
        const UiRect& counter = *game.Hud().GetTapTarget(CounterStation);
        UiRect& label = UiRect::Create(*counter.Parent(), "Label over the counter");
        // With the pivot in the middle, the position set below is the centre of the box, which
        // then covers the counter evenly.
        label.SetPivot({0.5f, 0.5f});
        label.SetSize(counter.Size() * share);
        label.SetScreenPosition(counter.ScreenCenter());
        label.Add<Image>();
    }

    SmokeReport Run() {
        const Path report = output / "runtime-smoke.json";
        game.Scene().CreateObject("Verification").Add(std::make_unique<RuntimeSmoke>(ClickTheCounter));
        // The report file marks the end of the tour. The limit of 600 frames keeps a tour that
        // never finishes from hanging the test.
        for (int frame = 0; frame < 600 && FileSystem::Disk().Kind(report) == PathKind::Missing; ++frame) game.Run();
        return FromJson<SmokeReport>(FileSystem::Disk().Read(report));
    }

    // Declared before the game, so it is destroyed after it.
    Testing::TempFolder output;
    Testing::TestGame game;
};

TEST_F(CounterClick, ALabelOverTheMiddleIsClickedAround) {
    // The centre is hidden, but a quarter of the width and height stays free on each side.
    Cover(0.5f);
    const SmokeReport report = Run();
    EXPECT_THAT(report.Errors, testing::IsEmpty());
    EXPECT_THAT(report.Checks,
                Contains("RetailButton has an unobstructed pointer position inside its actual world hit area."));
    EXPECT_EQ(game.Hud().SelectedStation(), CounterStation);
    EXPECT_TRUE(game.Hud().IsStationPopupOpen());
}

TEST_F(CounterClick, APictureCoveredWhollyIsNeverClicked) {
    Cover(1);
    const SmokeReport report = Run();
    EXPECT_THAT(
        report.Errors,
        Contains(HasSubstr("RetailButton has an unobstructed pointer position inside its actual world hit area.")));
    EXPECT_FALSE(game.Hud().IsPopupOpen());
}

}  // namespace
}  // namespace Quorvel::QA
