/*
 * Moves the shop on, either by a span of time or by a player's tap, and answers how far each
 * station has come. Taps on producers and stations both end in Tap, which needs a running job at
 * the place and a cooldown that has run out. Ticks and taps are refused while the shop is closed,
 * whereas the progress and total queries answer regardless.
 */
#include <algorithm>

#include "Core/Bounds.h"
#include "Core/Economy.h"
#include "Core/ShopFloor.h"
#include "Core/TimeAdvance.h"

namespace Quorvel::Core {
namespace {

constexpr double TapProgress = 0.25;

// The cooldown is charged only once both checks pass, so a refused tap costs nothing and changes
// no progress.
bool Tap(ShopFloor& floor, Place place, double& cooldown) {
    if (IsRunning(cooldown) || !floor.Working().Has(place)) return false;
    cooldown = Catalogue::TapCooldownSeconds;
    double& progress = floor.Progress(place);
    progress += TapProgress;
    if (progress >= ShopFloor::Finished) {
        PlaceSet finished;
        finished.Add(place);
        floor.Complete(finished);
    }
    // Comes after Complete, so that new jobs start from the state that the finished batch leaves
    // behind.
    floor.StartJobs();
    return true;
}

/// Jobs start first, so that a tap can hasten the batch it has just set going.
bool TapStation(Economy& game, Place place, StationState& station) {
    ShopFloor floor(game);
    floor.StartJobs();
    return Tap(floor, place, station.tapCooldown);
}

// The member pointer lets one loop sum either counter, in 64 bits because the int counts together
// may exceed an int.
std::int64_t Total(const SaveState& state, int RecipeState::*count) {
    std::int64_t total = 0;
    for (const RecipeState& recipe : state.recipes) total += recipe.*count;
    return total;
}

}  // namespace

void Economy::Tick(double seconds) {
    // NaN would slip past the comparison with 0, so finiteness is tested on its own.
    if (!IsShopOpen() || !Finite(seconds) || seconds <= 0) return;
    TimeAdvance(*this).Run(std::min(seconds, MaxOfflineSeconds));
}

// Unlike TapStation, this starts no jobs beforehand, so a producer without a running job refuses
// the tap.
bool Economy::TapProducer(int recipe) {
    if (!IsShopOpen() || !ValidRecipe(recipe)) return false;
    ShopFloor floor(*this);
    return Tap(floor, Workplace::Producer(Recipe(recipe)), state_->recipes[recipe].tapCooldown);
}

bool Economy::TapRoomProcessor(int room) {
    return IsShopOpen() && IsRoomOpen(room) &&
           TapStation(*this, Workplace::Crafting(CraftRoom(room)), state_->roomProcessors[room]);
}

bool Economy::TapCounter() {
    return IsShopOpen() && TapStation(*this, Workplace::Counter, state_->counter);
}

double Economy::ProducerProgress(int recipe) const {
    return ValidRecipe(recipe) ? state_->recipes[recipe].progress : 0;
}

double Economy::ProcessingProgress(int room) const {
    return ValidRoom(room) ? state_->roomProcessors[room].progress : 0;
}

double Economy::DeliveryProgress(int room) const {
    return ValidRoom(room) ? state_->deliveries[room].progress : 0;
}

double Economy::SellingProgress() const {
    return state_->counter.progress;
}

std::int64_t Economy::TotalProduced() const {
    return Total(*state_, &RecipeState::totalProduced);
}

std::int64_t Economy::TotalCrafted() const {
    return Total(*state_, &RecipeState::totalCrafted);
}

}  // namespace Quorvel::Core
