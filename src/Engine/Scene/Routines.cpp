/*
 * Runs coroutines started by components, each kept as a stack of nested steps whose innermost one
 * is resumed. Start takes a routine to its first wait at once, and Resume carries on those waiting
 * for the given point. Stopping or ending marks a routine as over; DropFinished frees it once
 * busy_ is back at zero, so a step may stop its own routine while running.
 */
#include "Engine/Scene/Routines.h"

#include <utility>

#include "Base/Log.h"

namespace Quorvel {

void Routines::Start(Component& owner, Step step, EndHandler onEnd) {
    // The stack entry is built after step has been moved from, so the frame is read first.
    const Step::Frame first = step.frame_;
    routines_.push_back(std::make_unique<Routine>(Routine{&owner, std::move(step), std::move(onEnd), {first}}));
    ++busy_;
    Advance(*routines_.back());
    --busy_;
    DropFinished();
}

void Routines::StopWhere(const std::function<bool(const Component&)>& matches) {
    for (const auto& routine : routines_)
        if (matches(*routine->owner)) routine->over = true;
    DropFinished();
}

void Routines::Resume(ResumePoint point) {
    ++busy_;
    // Those started from here on have just had their turn.
    for (std::size_t index = 0, count = routines_.size(); index < count; ++index) {
        Routine& routine = *routines_[index];
        // A routine that ended normally has an empty stack, so over is tested before back().
        if (routine.over || routine.stack.back().promise().resumeAt != point) continue;
        // One that ran in frame 5 and waits for the next frame is passed over until BeginFrame
        // makes frame_ 6.
        if (point == ResumePoint::EndOfFrame || routine.lastRunFrame < frame_) Advance(routine);
    }
    --busy_;
    DropFinished();
}

void Routines::Advance(Routine& routine) {
    routine.lastRunFrame = frame_;
    while (!routine.over) {
        const Step::Frame step = routine.stack.back();
        step.resume();
        if (step.done()) {
            routine.stack.pop_back();
            // After an error the outer steps still on the stack are not resumed.
            if (step.promise().error || routine.stack.empty()) End(routine, step.promise().error);
        } else if (const Step::Frame awaited = std::exchange(step.promise().awaited, {})) {
            routine.stack.push_back(awaited);
        } else {
            return;
        }
    }
}

void Routines::End(Routine& routine, const std::exception_ptr& error) {
    routine.over = true;
    RunLogged([&] {
        if (routine.onEnd) {
            routine.onEnd(error);
        } else if (error) {
            std::rethrow_exception(error);
        }
    });
}

void Routines::DropFinished() {
    if (busy_ > 0) return;
    // Freed only once the list is whole again: the locals of a dropped step may start or stop routines as they go.
    std::vector<std::unique_ptr<Routine>> finished;
    for (auto& routine : routines_)
        if (routine->over) finished.push_back(std::move(routine));
    std::erase(routines_, nullptr);
}

}  // namespace Quorvel
