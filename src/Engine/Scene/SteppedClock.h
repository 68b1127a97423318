#pragma once

#include <cmath>

#include "Engine/Scene/Host.h"

namespace Quorvel {

/// A clock that moves a sixtieth of a second each frame, however long the frame really took.
class SteppedClock final : public Clock {
public:
    static constexpr double FrameSeconds = 1.0 / 60;

    explicit SteppedClock(UtcTicks start) : start_(start) {}

    void BeginFrame() override { Advance(FrameSeconds); }
    double Seconds() const override { return seconds_; }
    UtcTicks UtcNow() const override { return start_ + std::llround(seconds_ * TicksPerSecond); }

    /// Moves both readings on, as when the device sleeps.
    void Advance(double seconds) { seconds_ += seconds; }
    /// Sets the wall clock alone, as when the player changes the date.
    void SetUtcNow(UtcTicks ticks) { start_ += ticks - UtcNow(); }

private:
    UtcTicks start_;
    double seconds_ = 0;
};

}  // namespace Quorvel
