#include "Presentation/WorkerPatrol.h"

#include <cmath>
#include <limits>
#include <numbers>

namespace Quorvel::Presentation::WorkerPatrol {
namespace {

/// The round trip, twice the duration, must stay finite too.
bool Valid(double time, double duration, double phase) {
    return std::isfinite(time) && std::isfinite(phase) && duration > 0 &&
           duration <= std::numeric_limits<double>::max() / 2;
}

double Wrap(double seconds, double span) {
    const double remainder = std::fmod(seconds, span);
    return remainder < 0 ? remainder + span : remainder;
}

/// Seconds into the round trip. Time and phase are wrapped apart, so that their sum cannot overflow.
double Cycle(double time, double duration, double phase) {
    const double span = 2 * duration;
    const double elapsed = Wrap(time, span);
    const double headStart = Wrap(phase, span);
    return elapsed >= span - headStart ? elapsed - (span - headStart) : elapsed + headStart;
}

}  // namespace

double Position(double time, double duration, double phase) {
    if (!Valid(time, duration, phase)) return 0;
    const double cycle = Cycle(time, duration, phase);
    const double angle = std::numbers::pi * cycle / duration;
    // Only the longest durations overflow that product; they divide first instead.
    return 0.5 - 0.5 * std::cos(std::isfinite(angle) ? angle : std::numbers::pi * (cycle / duration));
}

bool FacingLeft(double time, double duration, double phase) {
    return Valid(time, duration, phase) && Cycle(time, duration, phase) >= duration;
}

}  // namespace Quorvel::Presentation::WorkerPatrol
