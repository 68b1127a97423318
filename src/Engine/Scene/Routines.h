#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

#include "Engine/Scene/Step.h"

namespace Quorvel {

class Component;

/// The engine's own: keeps the routines that components have started, and resumes them.
class Routines {
public:
    using EndHandler = std::function<void(std::exception_ptr)>;

    void Start(Component& owner, Step step, EndHandler onEnd);
    void StopWhere(const std::function<bool(const Component& owner)>& matches);

    /// From here on, the routines that are waiting for the next frame are due.
    void BeginFrame() { ++frame_; }
    void Resume(ResumePoint point);

private:
    struct Routine {
        Component* owner;
        Step root;  // Owns its own frame, which owns the step it awaits, and so on down.
        EndHandler onEnd;
        std::vector<Step::Frame> stack;
        std::int64_t lastRunFrame = 0;
        bool over = false;
    };

    void Advance(Routine& routine);
    static void End(Routine& routine, const std::exception_ptr& error);
    void DropFinished();

    std::vector<std::unique_ptr<Routine>> routines_;
    std::int64_t frame_ = 0;
    int busy_ = 0;  // While above zero some routine is running, so none may be freed.
};

}  // namespace Quorvel
