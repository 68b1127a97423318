#pragma once

#include <array>

#include "Core/ShopFloor.h"

namespace Quorvel::Core {

/// Runs a shop through a span of time, jumping from each completed cycle or expired boost to the next.
///
/// Eight hours of a full shop are millions of such steps, and the player waits for them at every start. So a step
/// touches only the cycles and timers that are running, and a rate is read again only when it may have changed.
/// Nothing is skipped or approximated: the tests hold it to the plain form of the rules, bit for bit.
class TimeAdvance {
public:
    explicit TimeAdvance(Economy& game);

    void Run(double seconds);

private:
    struct Timer {
        double* remaining;
        bool endsStep;  // Rates may change as it runs out, so no step may pass that moment.
    };
    /// The boost and the reward, two for each manager, and the tap cooldown of every workplace.
    static constexpr int MaxTimers = 2 + 2 * Catalogue::ManagerCount + Workplace::Count;

    void Watch(double& remaining, bool endsStep);
    void StartJobs();
    double ReadRate(Place place) const;
    void SetLane(Place place, bool running);
    double TimeToNextEvent();
    PlaceSet AdvanceCycles(double seconds);
    void Decay(double seconds);

    const Economy& game_;
    ShopFloor floor_;
    IndexedArray<Place, double> rates_{};
    IndexedArray<Place, double> cycleTimes_{};  // 1 / rate.
    PlaceSet rated_;                            // The workplaces whose entry in `rates_` is up to date.
    PlaceSet restarted_;  // The teams and the counter that have started a job during this advance.
    std::array<Timer, MaxTimers> timers_;
    int timerCount_ = 0;

    // Every cycle has a lane, and a step moves all lanes alike, several at a time. An idle lane moves by -0, which
    // leaves it as it is.
    PlaceSet running_;                        // The lanes set up with their rates.
    alignas(16) LaneArray<double> steps_;     // The rate of a running lane, -0 for an idle one.
    alignas(16) LaneArray<double> divisors_;  // The rate of a running lane, 0 for an idle one.
    bool wide_;                               // Whether the lanes are moved four at a time.
    // The least time left of the lanes that went on at the last step, which have neither moved nor changed since, if it
    // is known; and the lanes that ended or were set up again since.
    double leastLeft_ = 0;
    bool knowsLeastLeft_ = false;
    PlaceSet changedLanes_;
};

}  // namespace Quorvel::Core
