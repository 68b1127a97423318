#include "Core/TimeAdvance.h"

#include <algorithm>
#include <span>

#include "Core/Bounds.h"
#include "Core/CycleLanes.h"

namespace Quorvel::Core {

TimeAdvance::TimeAdvance(Economy& game) : game_(game), floor_(game), wide_(CycleLanes::CanWiden()) {
    SaveState& state = game.State();
    Watch(state.boostRemaining, true);
    Watch(state.rewardCooldown, true);
    for (int manager = 0; manager < Catalogue::ManagerCount; ++manager) {
        Watch(state.managers[manager].activeRemaining, true);
        Watch(state.managers[manager].cooldownRemaining, false);
    }
    for (RecipeState& recipe : state.recipes) Watch(recipe.tapCooldown, false);
    for (int room = 0; room < Catalogue::RoomCount; ++room) {
        Watch(state.roomProcessors[room].tapCooldown, false);
        Watch(state.deliveries[room].tapCooldown, false);
    }
    Watch(state.counter.tapCooldown, false);
    for (const Place lane : IndexRange<Place>{0, Workplace::Lanes}) SetLane(lane, false);
}

void TimeAdvance::Watch(double& remaining, bool endsStep) {
    // Only the player winds timers up, so one that stands at zero stays there.
    if (remaining != 0) timers_[timerCount_++] = {&remaining, endsStep};
}

void TimeAdvance::Run(double seconds) {
    for (StartJobs(); IsRunning(seconds); StartJobs()) {
        const double step = std::min(seconds, TimeToNextEvent());
        // Cycles move before the timers do, so a boost that ends on this step still counts for all of it.
        const PlaceSet finished = AdvanceCycles(step);
        Decay(step);
        floor_.Complete(finished);
        changedLanes_ = finished;
        seconds -= step;
    }
}

void TimeAdvance::StartJobs() {
    // A job left from before may run at another speed than the new ones, but those are all alike.
    const PlaceSet firstJobs = floor_.StartJobs() - restarted_;
    restarted_ = restarted_ | firstJobs;
    rated_ = rated_ - firstJobs;

    const PlaceSet working = floor_.Working();
    const PlaceSet unrated = working - rated_;
    unrated.ForEach([this](Place place) {
        rates_[place] = ReadRate(place);
        cycleTimes_[place] = 1 / rates_[place];
        rated_.Add(place);
    });
    const PlaceSet changed = unrated | PlaceSet(working.Bits() ^ running_.Bits());
    changed.ForEach([&](Place place) { SetLane(place, working.Has(place)); });
    changedLanes_ = changedLanes_ | changed;
}

double TimeAdvance::ReadRate(Place place) const {
    if (Workplace::IsProducer(place)) return game_.ProducerCycleRate(Workplace::RecipeOf(place).Value());
    if (place == Workplace::Counter) return game_.CounterCycleRate();
    const CraftRoom room = Workplace::RoomOf(place);
    return place == Workplace::Crafting(room) ? game_.ProcessorCycleRate(room.Value())
                                              : game_.DeliveryCycleRate(room.Value());
}

void TimeAdvance::SetLane(Place place, bool running) {
    running_.Set(place, running);
    // An idle lane's time left is then infinite, or NaN, and neither is ever the least.
    divisors_[place] = running ? rates_[place] : 0.0;
    steps_[place] = running ? rates_[place] : -0.0;
}

double TimeAdvance::TimeToNextEvent() {
    // Between steps only the lanes of the cycles that ended and of the jobs that started change, and the rates change
    // only when a boost or a manager runs out.
    double next;
    if (knowsLeastLeft_) {
        next = leastLeft_;
        // Most of those lanes start a cycle, whose time left is the whole cycle's.
        (changedLanes_ & running_).ForEach([&](Place place) {
            const double progress = floor_.Progress(place);
            next = std::min(next, progress == 0 ? cycleTimes_[place] : std::max(0.0, 1 - progress) / divisors_[place]);
        });
    } else {
        next = CycleLanes::LeastTimeLeft(floor_.Progress().Entries(), divisors_.Entries(), wide_);
    }
    for (const Timer& timer : std::span(timers_.data(), timerCount_)) {
        if (timer.endsStep && IsRunning(*timer.remaining)) next = std::min(next, *timer.remaining);
    }
    return next;
}

/// Returns the workplaces whose cycles have reached their end.
PlaceSet TimeAdvance::AdvanceCycles(double seconds) {
    // Progress may overshoot 1 here, because completing the cycle sets it back to 0 within this step.
    const CycleLanes::Moved moved =
        CycleLanes::Advance(floor_.Progress().Entries(), steps_.Entries(), divisors_.Entries(), seconds, wide_);
    leastLeft_ = moved.leastTimeLeft;
    knowsLeastLeft_ = true;
    return moved.finished & running_;
}

void TimeAdvance::Decay(double seconds) {
    for (int index = timerCount_ - 1; index >= 0; --index) {
        const Timer timer = timers_[index];
        *timer.remaining = std::max(0.0, *timer.remaining - seconds);
        if (IsRunning(*timer.remaining)) continue;
        if (timer.endsStep) {
            rated_ = {};
            knowsLeastLeft_ = false;
        }
        if (*timer.remaining == 0) timers_[index] = timers_[--timerCount_];
    }
}

}  // namespace Quorvel::Core
