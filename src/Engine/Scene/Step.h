#pragma once

#include <coroutine>
#include <exception>
#include <utility>

namespace Quorvel {

/// Where in a frame a waiting routine goes on.
enum class ResumePoint { NextFrame, EndOfFrame };

/// A resumable procedure, started by `Component::StartRoutine` or awaited by another step.
/// An awaited step starts and returns within the same frame; only the waits below let time pass.
/// Nothing runs until then, so take texts and other temporaries by value.
///
///     Step Blink(Handle<SceneObject> lamp) {
///         lamp->SetActive(false);
///         co_await WaitSeconds(0.5);
///         lamp->SetActive(true);
///     }
class [[nodiscard]] Step {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct promise_type {
        Frame awaited;  // The step this one has just handed over to.
        ResumePoint resumeAt = ResumePoint::NextFrame;
        std::exception_ptr error;

        Step get_return_object() { return Step(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };

    Step(Step&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
    Step& operator=(Step&&) = delete;
    ~Step() {
        if (frame_) frame_.destroy();
    }

    bool await_ready() const noexcept { return !frame_ || frame_.done(); }
    void await_suspend(Frame caller) const noexcept { caller.promise().awaited = frame_; }
    void await_resume() const noexcept {}

private:
    friend class Routines;
    explicit Step(Frame frame) : frame_(frame) {}

    Frame frame_;
};

struct [[nodiscard]] FrameWait {
    ResumePoint until;

    bool await_ready() const noexcept { return false; }
    void await_suspend(Step::Frame step) const noexcept { step.promise().resumeAt = until; }
    void await_resume() const noexcept {}
};

/// Goes on in the next frame, after its updates and before its late updates.
inline FrameWait NextFrame() {
    return {ResumePoint::NextFrame};
}

/// Goes on once the frame has been drawn.
inline FrameWait EndOfFrame() {
    return {ResumePoint::EndOfFrame};
}

}  // namespace Quorvel
