#pragma once

#include <functional>
#include <stdexcept>
#include <string>

#include "Base/Task.h"
#include "QA/Harness/RuntimeSmoke.h"

namespace Quorvel::QA {

struct TimeoutException : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Bounds a wait: `while (busy) { deadline.Check(); co_await Frame(run); }`
class Deadline {
public:
    Deadline(const SceneOwner& scene, double seconds, std::string complaint);
    /// Throws TimeoutException with the complaint once the time is up.
    void Check() const;

private:
    const SceneOwner& scene_;
    double end_;
    std::string complaint_;
};

/// It is a button that shows and can be pressed.
bool TakesInput(const UiRect* control);

/// Lets a frame pass, and then any change of scene, so that the screen is attached and drawn.
Step Frame(RuntimeSmoke& run);
/// Shows a change that was made directly to the state, and lets a frame pass.
Step RefreshAndWait(RuntimeSmoke& run);
/// Lets the session and the screen catch up with a shop that was moved behind their backs.
Step ShowProgress(RuntimeSmoke& run);
/// Lets frames pass until the clock that animations follow has advanced that far.
Step WaitForAnimation(RuntimeSmoke& run, double seconds);
/// A capture and then a frame, so that the time the capture took is behind the next step.
Step CaptureAndWait(RuntimeSmoke& run, std::string fileName);
Step WaitForRoomTransition(RuntimeSmoke& run);
Step WaitForDrawerEntry(RuntimeSmoke& run);

/// Runs the session's shop, `seconds` at a time, until `reached` holds. False when `mostTicks` were not enough.
bool TickUntil(const RuntimeSmoke& run, double seconds, int mostTicks, const std::function<bool()>& reached);

/// Looks once a frame, for at most ten seconds, until the task has completed.
template <class T>
Step WaitForTask(const RuntimeSmoke& run, Task<T> task, const char* complaint) {
    const Deadline deadline(run.Scene(), 10, complaint);
    while (!task.IsCompleted()) {
        deadline.Check();
        co_await NextFrame();
    }
}

}  // namespace Quorvel::QA
