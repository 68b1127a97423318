/*
 * Polls the engine's real time once a frame; zero or negative seconds finish without waiting for a
 * frame.
 */
#include "Engine/Scene/Step.h"

#include "Engine/Scene/Engine.h"

namespace Quorvel {

Step WaitSeconds(double seconds) {
    const Engine& engine = Engine::Current();
    const double until = engine.RealTime() + seconds;
    while (engine.RealTime() < until) co_await NextFrame();
}

}  // namespace Quorvel
