/*
 * Lets the tour's steps wait for the screen, and stops them when it does not settle. Frame is the
 * base: the other coroutines here wait through it, so they too sit out a scene change. Deadlines
 * run on real time and end a stuck wait with an exception, while WaitForAnimation measures scene
 * time. TickUntil waits for no frame and moves the economy forward directly.
 */
#include "QA/Harness/Waits.h"

#include "Engine/Ui/Button.h"
#include "QA/Harness/ShopTables.h"
#include "UI/Layout/ShopPopupLayout.h"

namespace Quorvel::QA {
namespace {

bool AnyStationTakesInput(const UI::ShopHud& hud) {
    for (int station = 0; station < StationCount; ++station) {
        if (TakesInput(hud.GetTapTarget(station)) || TakesInput(hud.GetStationButton(station))) return true;
    }
    return false;
}

}  // namespace

// A null control yields a null button, so the test stops before `control` is used. An interactable
// button inside a hidden parent takes no input either.
bool TakesInput(const UiRect* control) {
    const Button* button = control ? control->Get<Button>() : nullptr;
    return button && control->IsActiveInHierarchy() && button->IsInteractable();
}

Deadline::Deadline(const SceneOwner& scene, double seconds, std::string complaint)
    : scene_(scene), end_(scene.RealTime() + seconds), complaint_(std::move(complaint)) {}

void Deadline::Check() const {
    // Nothing interrupts a wait from outside; a loop has to call this on each pass for the limit
    // to work.
    if (scene_.RealTime() > end_) throw TimeoutException(complaint_);
}

Step Frame(RuntimeSmoke& run) {
    co_await NextFrame();
    const Deadline deadline(run.Scene(), 15, "The authored screen did not attach after scene navigation.");
    // The session is tested first because App() dereferences it. With no session the loop ends at
    // once and the caller finds out.
    while (run.Session() && (run.App().IsTransitioning() || !run.HasScreen())) {
        deadline.Check();
        co_await NextFrame();
    }
    const FrameWait settled = run.HeadlessRendering() ? NextFrame() : EndOfFrame();
    co_await settled;
}

Step RefreshAndWait(RuntimeSmoke& run) {
    run.Hud().Refresh();
    co_await Frame(run);
}

Step ShowProgress(RuntimeSmoke& run) {
    run.App().PollMilestones();
    co_await RefreshAndWait(run);
}

Step WaitForAnimation(RuntimeSmoke& run, double seconds) {
    const double end = run.Scene().Time() + seconds;
    while (run.Scene().Time() < end) co_await Frame(run);
}

// The name is taken by value, so the coroutine owns it whatever becomes of the caller's string.
Step CaptureAndWait(RuntimeSmoke& run, std::string fileName) {
    run.Capture(fileName);
    co_await Frame(run);
}

Step WaitForRoomTransition(RuntimeSmoke& run) {
    const Deadline deadline(run.Scene(), 3, "Room transition did not finish.");
    // A fade that has already ended skips this check, but the one at the end is still recorded.
    if (run.Hud().IsRoomTransitioning()) {
        run.Require(!AnyStationTakesInput(run.Hud()),
                    "Room transitions temporarily block world haste and station upgrade input.");
    }
    while (run.Hud().IsRoomTransitioning()) {
        deadline.Check();
        co_await Frame(run);
    }
    // One more frame before the final check, which would also notice a transition that had started
    // anew.
    co_await Frame(run);
    run.Require(!run.Hud().IsRoomTransitioning(),
                "Room navigation completes its fade before the next world interaction.");
}

Step WaitForDrawerEntry(RuntimeSmoke& run) {
    const UiRect* popup = run.Hud().ActivePopup();
    const Handle<UI::ShopPopupLayout> layout = popup ? popup->Get<UI::ShopPopupLayout>() : nullptr;
    // No popup, no such layout or a drawer already in place: there is nothing to wait for and no
    // check is recorded.
    if (!layout || !layout->IsEntering()) co_return;

    const Deadline deadline(run.Scene(), 2, "The authored side drawer did not finish its entrance.");
    while (layout->IsEntering()) {
        deadline.Check();
        co_await WaitSeconds(run.Scene(), 0.016);
        co_await Frame(run);
    }
    run.Require(!layout->IsEntering(),
                "The side drawer finishes its animation before pointer coordinates are sampled.");
}

bool TickUntil(const RuntimeSmoke& run, double seconds, int mostTicks, const std::function<bool()>& reached) {
    // The condition is asked before each tick, so one that already holds costs no time. With 0.5
    // seconds and 3 ticks the shop advances by 1.5 seconds at most, and `reached` is called up to
    // four times, counting the final answer.
    for (int tick = 0; tick < mostTicks && !reached(); ++tick) run.Game().Tick(seconds);
    return reached();
}

}  // namespace Quorvel::QA
