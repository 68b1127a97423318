/*
 * Runs coroutine routines on a probe component and checks when they resume, fail and end. The
 * routines and the probe's own callbacks write to one static journal, so an expected string gives
 * the exact order of events across both. Told hands over what was noted since the last call, and a
 * bare Told() drops the entries made during set-up.
 */
#include "Engine/Scene/Step.h"

#include "Base/Errors.h"
#include "Base/ScopeExit.h"
#include "Engine/Scene/Probe.h"

namespace Quorvel::Testing {
namespace {

using StepTest = ProbeFixture;

void Note(std::string entry) {
    Probe::journal.push_back(std::move(entry));
}

Step Say(std::string words) {
    Note(words);
    co_return;
}

Step WalkThroughAFrame() {
    co_await Say("nested");
    co_await NextFrame();
    Note("resumed");
    co_await EndOfFrame();
    Note("frame ended");
    co_await EndOfFrame();
    Note("next frame ended");
}

Step Fail() {
    // Lives in the coroutine's own frame, so it runs when the exception unwinds it and also when a
    // suspended routine is destroyed.
    const ScopeExit cleanUp([] { Note("inner clean-up"); });
    co_await NextFrame();
    throw InvalidOperationException("The check failed.");
}

Step Around(Step inner) {
    const ScopeExit cleanUp([] { Note("outer clean-up"); });
    co_await inner;
    Note("went on");
}

Step StopSelf(Component& owner) {
    owner.StopRoutines();
    co_await NextFrame();
    Note("went on");
}

TEST_F(StepTest, OnlyWaitsLetFramesPass) {
    Probe& probe = AddProbe("a");
    probe.on["start"] = [&] { probe.StartRoutine(WalkThroughAFrame()); };
    Told();

    engine->RunFrame();
    EXPECT_EQ(Told(), "a start, nested, a update, a late");
    // NextFrame resumes between update and late, EndOfFrame after late. The second EndOfFrame
    // starts at a frame's end and therefore waits for the following one.
    engine->RunFrame();
    EXPECT_EQ(Told(), "a update, resumed, a late, frame ended");
    engine->RunFrame();
    EXPECT_EQ(Told(), "a update, a late, next frame ended");
}

TEST_F(StepTest, ARealTimeWaitEndsInTheFirstFramePastIt) {
    std::int64_t endedIn = 0;
    AddProbe("a").StartRoutine(WaitSeconds(*engine, 0.11), [&](const std::exception_ptr& error) {
        if (!error) endedIn = engine->FrameCount();
    });
    RunFrames(*engine, 10);
    // At sixty frames a second 0.11 s is 6.6 frames, so the seventh is the first past it.
    EXPECT_EQ(endedIn, 7);
}

TEST_F(StepTest, AFailureIsReportedWhileTheWaitingStepsStillStand) {
    Probe& probe = AddProbe("a");
    probe.SetEnabled(false);
    probe.StartRoutine(Around(Fail()), [](const std::exception_ptr& error) { Note(error ? "failed" : "passed"); });
    Told();
    engine->RunFrame();
    EXPECT_EQ(Told(), "inner clean-up, failed, outer clean-up");
    EXPECT_THAT(host.errors, testing::IsEmpty());

    // With no callback to take the error, it goes to the host.
    probe.StartRoutine(Fail());
    engine->RunFrame();
    EXPECT_THAT(host.errors, testing::ElementsAre(testing::HasSubstr("The check failed.")));
}

TEST_F(StepTest, ARoutineEndsWithItsOwnerOrWhenStoppedEvenFromWithin) {
    Probe& probe = AddProbe("a");
    probe.SetEnabled(false);
    Told();
    probe.StartRoutine(Around(StopSelf(probe)));
    engine->RunFrame();
    EXPECT_EQ(Told(), "outer clean-up");

    probe.StartRoutine(Around(WaitSeconds(*engine, 1)));
    probe.Object().Destroy();
    // Seventy frames outlast the one-second wait, so a surviving routine would have noted "went
    // on".
    RunFrames(*engine, 70);
    EXPECT_EQ(Told(), "a destroy, outer clean-up");
}

}  // namespace
}  // namespace Quorvel::Testing
