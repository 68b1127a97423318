#include "CanvasCopy.h"
#include "Engine/Ui/Dispatch.h"
#include "Engine/Ui/DrawList.h"
#include "Support/TestGame.h"

namespace Quorvel::Benchmarks {
namespace {

/// One frame of a full shop with a drawer open: the tick, every component's update and the draw list.
/// The clock is held still, which leaves out the repainting of the floor and the autosave.
void FrameWithDrawer(benchmark::State& state, UI::Page page) {
    Testing::TestGame game({.save = Testing::CappedShop()});
    game.Hud().SelectStation(6);
    game.Hud().OpenPage(page);
    game.Settle();

    DrawList list;
    MeasureInCanvasCopies(state, [&] {
        game.Machine().clock.Advance(-SteppedClock::FrameSeconds);
        game.Game().Tick(SteppedClock::FrameSeconds);
        game.Run();
        BuildDrawList(game.Scene(), list);
    });
}

BENCHMARK_CAPTURE(FrameWithDrawer, Station, UI::Page::Station)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(FrameWithDrawer, Orders, UI::Page::Orders)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(FrameWithDrawer, Managers, UI::Page::Managers)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(FrameWithDrawer, Flow, UI::Page::Flow)->Unit(benchmark::kMicrosecond);

/// A tap on a workshop's tab in a full shop, which opens its page, and the back key that closes it again.
void StationTap(benchmark::State& state) {
    Testing::TestGame game({.save = Testing::CappedShop()});
    game.Hud().SelectRoom(0);
    game.Settle();
    UiRect& tab = *game.Hud().GetStationButton(6);
    SendClick(tab, tab.ScreenCenter());
    if (!game.Hud().IsStationPopupOpen()) state.SkipWithError("The tab opens no page.");
    game.Hud().HandleBack();
    MeasureInCanvasCopies(state, [&] {
        SendClick(tab, tab.ScreenCenter());
        game.Hud().HandleBack();
    });
}

BENCHMARK(StationTap)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Quorvel::Benchmarks
