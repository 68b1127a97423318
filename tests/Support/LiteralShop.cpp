/*
 * Plays the shop forward from event to event on state_, while game_ supplies rates, capacities and
 * prices. Goods pass from raw to ready to finished to sold; a station takes its input when a job
 * starts and hands over its output when the cycle completes. Counts per recipe and lots with their
 * values travel side by side, so both must change together. Tick and the taps share the same start
 * and completion steps.
 */
#include "Support/LiteralShop.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "Core/Bounds.h"
#include "Core/Lots.h"

namespace Quorvel::Testing {
namespace {

using namespace Core;

// Just under 1, so that rounding in progress + step * rate cannot leave a cycle a hair short of
// its end.
constexpr double Finished = 0.99999999;

// A job is known by its batch, not its progress, which is 0 when the job has just begun.
bool Busy(const StationState& workplace) {
    return BatchTotal(workplace) > 0;
}

// Emptying the batch is what frees the station. Level and tap cooldown belong to the station
// rather than the job, so they stay.
void ClearJob(StationState& workplace) {
    std::ranges::fill(workplace.batch, 0);
    workplace.progress = 0;
    workplace.cycleSpeed = 1;
    workplace.batchCapacity = 0;
    workplace.reservedValue = 0;
    workplace.cargo.clear();
}

/// Returns whether the tap finished the cycle.
bool Hasten(double& progress, double& cooldown) {
    cooldown = 0.25;
    // A tap is worth a quarter of a cycle: 0.5 becomes 0.75 and goes on, 0.8 is capped at 1 and
    // finishes.
    progress = std::min(1.0, progress + 0.25);
    return progress >= Finished;
}

}  // namespace

// Both the search for the next event and the advance go through here, so they agree on which
// cycles run and how fast. Progress is passed by reference for the advance to change.
template <typename Visit>
void LiteralShop::ForEachRunningCycle(Visit visit) {
    for (int recipe = 0; recipe < Economy::RecipeCount; ++recipe) {
        if (IsGrowing(recipe)) visit(state_.recipes[recipe].progress, game_.ProducerCycleRate(recipe));
    }
    for (int room = 0; room < Economy::RoomCount; ++room) {
        if (Busy(state_.roomProcessors[room]))
            visit(state_.roomProcessors[room].progress, game_.ProcessorCycleRate(room));
        if (Busy(state_.deliveries[room])) visit(state_.deliveries[room].progress, game_.DeliveryCycleRate(room));
    }
    if (Busy(state_.counter)) visit(state_.counter.progress, game_.CounterCycleRate());
}

void LiteralShop::Tick(double seconds) {
    if (!game_.IsShopOpen() || !Finite(seconds) || seconds <= 0) return;
    for (double remaining = std::min(seconds, Economy::MaxOfflineSeconds);;) {
        // Jobs start before the check for remaining time, so stations freed by the last step are
        // filled again before Tick returns.
        StartJobs();
        if (remaining <= Epsilon) return;
        const double next = TimeToNextEvent();
        // No cycle runs and no counted timer is left, so the rest can pass in one piece; only
        // cooldowns still have to fall.
        if (!Finite(next)) return Decay(remaining);
        const double step = std::min(remaining, next);
        // Cycles advance before the timers decay, so a rate that depends on a timer holds for the
        // whole step that ends with it.
        ForEachRunningCycle(
            [step](double& progress, double rate) { progress = std::min(1.0, progress + step * rate); });
        Decay(step);
        CompleteFinishedCycles();
        remaining -= step;
    }
}

double LiteralShop::TimeToNextEvent() {
    double next = std::numeric_limits<double>::infinity();
    // A timer at or below Epsilon counts as run out; otherwise it would keep producing steps of
    // almost no length. Tap and manager cooldowns are left out and so do not split a step.
    const auto timer = [&next](double remaining) { next = remaining > Epsilon ? std::min(next, remaining) : next; };
    timer(state_.boostRemaining);
    timer(state_.rewardCooldown);
    ForEachRunningCycle(
        [&next](double progress, double rate) { next = std::min(next, std::max(0.0, 1 - progress) / rate); });
    for (const ManagerState& manager : state_.managers) timer(manager.activeRemaining);
    return next;
}

void LiteralShop::Decay(double seconds) {
    const auto decay = [seconds](double& timer) { timer = std::max(0.0, timer - seconds); };
    decay(state_.boostRemaining);
    decay(state_.rewardCooldown);
    for (RecipeState& recipe : state_.recipes) decay(recipe.tapCooldown);
    for (StationState& team : state_.roomProcessors) decay(team.tapCooldown);
    for (StationState& team : state_.deliveries) decay(team.tapCooldown);
    decay(state_.counter.tapCooldown);
    for (ManagerState& manager : state_.managers) {
        decay(manager.activeRemaining);
        decay(manager.cooldownRemaining);
    }
}

// Only hands over output. The freed stations take new work at the next StartJobs, after everything
// due at this moment has landed.
void LiteralShop::CompleteFinishedCycles() {
    const auto done = [](const StationState& workplace) { return Busy(workplace) && workplace.progress >= Finished; };
    for (int recipe = 0; recipe < Economy::RecipeCount; ++recipe) {
        if (state_.recipes[recipe].progress >= Finished && IsGrowing(recipe)) CompleteProducer(recipe);
    }
    for (int room = 0; room < Economy::RoomCount; ++room) {
        if (done(state_.roomProcessors[room])) CompleteProcessing(room);
        if (done(state_.deliveries[room])) CompleteDelivery(room);
    }
    if (done(state_.counter)) CompleteSelling();
}

// A producer whose raw stock is full stands still and keeps its progress until some is taken.
bool LiteralShop::IsGrowing(int recipe) const {
    return state_.recipes[recipe].unlocked && state_.recipes[recipe].raw < game_.RawCapacity(recipe);
}

bool LiteralShop::TapProducer(int recipe) {
    if (!game_.IsShopOpen() || !Economy::ValidRecipe(recipe)) return false;
    RecipeState& producer = state_.recipes[recipe];
    if (!IsGrowing(recipe) || producer.tapCooldown > Epsilon) return false;
    if (Hasten(producer.progress, producer.tapCooldown)) CompleteProducer(recipe);
    StartJobs();
    return true;
}

bool LiteralShop::TapRoomProcessor(int room) {
    if (!game_.IsShopOpen() || !game_.IsRoomOpen(room)) return false;
    // An idle team with stock gets its job first, so it can be tapped at once. A refused tap may
    // therefore still have started jobs.
    StartJobs();
    StationState& team = state_.roomProcessors[room];
    if (team.tapCooldown > Epsilon || !Busy(team)) return false;
    if (Hasten(team.progress, team.tapCooldown)) CompleteProcessing(room);
    StartJobs();
    return true;
}

bool LiteralShop::TapCounter() {
    if (!game_.IsShopOpen()) return false;
    StartJobs();
    if (state_.counter.tapCooldown > Epsilon || !Busy(state_.counter)) return false;
    if (Hasten(state_.counter.progress, state_.counter.tapCooldown)) CompleteSelling();
    StartJobs();
    return true;
}

// The second pass runs against the flow of goods. Selling takes finished stock, which can make
// room for a delivery that was blocked; that delivery takes ready stock, which can make room for
// processing. With one pass, such a station would wait for the next call.
void LiteralShop::StartJobs() {
    for (int room = 0; room < Economy::RoomCount; ++room) {
        StartProcessing(room);
        StartDelivery(room);
    }
    StartSelling();
    for (int room = 0; room < Economy::RoomCount; ++room) {
        StartDelivery(room);
        StartProcessing(room);
    }
}

void LiteralShop::StartProcessing(int room) {
    StationState& team = state_.roomProcessors[room];
    if (!game_.IsRoomOpen(room) || Busy(team)) return;
    const int size = game_.WorkshopBatchSize(room, team.level);
    const auto qualifies = [&](int recipe) {
        const RecipeState& stock = state_.recipes[recipe];
        return Economy::RoomForRecipe(recipe) == room && stock.unlocked && stock.raw > 0 &&
               stock.ready + team.batch[recipe] < game_.ReadyCapacity(recipe);
    };
    DealInTurn(team, size, qualifies, [&](int taken) {
        --state_.recipes[taken].raw;
        // Place, rarity and value are fixed as crafting starts, and the lot carries them to the
        // counter.
        AddLot(team.cargo,
               {taken, 1, state_.activeLocation, game_.IsRareRecipeSelected(room), game_.CraftedValue(taken)});
    });
    if (!Busy(team)) return;
    team.batchCapacity = size;
    team.cycleSpeed = game_.CraftModeSpeed(room);
}

void LiteralShop::StartDelivery(int room) {
    StationState& team = state_.deliveries[room];
    if (!game_.IsRoomOpen(room) || Busy(team)) return;
    // The batch size follows the level of the room's processing team, not that of the delivery
    // team.
    const int size = game_.WorkshopBatchSize(room, state_.roomProcessors[room].level);
    const auto qualifies = [&](int recipe) {
        const RecipeState& stock = state_.recipes[recipe];
        return Economy::RoomForRecipe(recipe) == room && stock.unlocked && stock.ready > 0 &&
               stock.finished + team.batch[recipe] < game_.FinishedCapacity(recipe);
    };
    DealInTurn(team, size, qualifies, [&](int taken) {
        --state_.recipes[taken].ready;
        AddLot(team.cargo, TakeOneLot(state_.readyLots, taken));
    });
    if (!Busy(team)) return;
    team.cycleSpeed = game_.DispatchModeSpeed(room);
    team.batchCapacity = size;
}

void LiteralShop::StartSelling() {
    StationState& counter = state_.counter;
    if (Busy(counter)) return;
    counter.reservedValue = 0;
    const auto qualifies = [&](int recipe) {
        return state_.recipes[recipe].unlocked && state_.recipes[recipe].finished > 0;
    };
    DealInTurn(counter, Economy::CounterBatchSize(counter.level), qualifies, [&](int taken) {
        --state_.recipes[taken].finished;
        const ProductLot lot = TakeOneLot(state_.shopLots, taken);
        AddLot(counter.cargo, lot);
        // The price is summed from the lots as they are taken, so a later price change does not
        // alter this sale.
        counter.reservedValue += lot.unitValue;
    });
}

ProductLot LiteralShop::TakeOneLot(std::vector<ProductLot>& stock, int recipe) const {
    const auto lot = std::ranges::find(stock, recipe, &ProductLot::recipe);
    // When the count has a unit but no lot matches, a plain one is made up: first location, not
    // rare, at the current value.
    if (lot == stock.end()) return {recipe, 1, 0, false, game_.ProductValue(recipe)};
    // Copied before the erase, which would leave the iterator invalid.
    const ProductLot unit{recipe, 1, lot->location, lot->rare, lot->unitValue};
    if (--lot->quantity == 0) stock.erase(lot);
    return unit;
}

void LiteralShop::CompleteProducer(int recipe) {
    RecipeState& producer = state_.recipes[recipe];
    // Only what fits is added and counted: a batch of 5 with 18 raw and a capacity of 20 yields 2.
    const int amount = std::min(Economy::BatchSize(producer.level), game_.RawCapacity(recipe) - producer.raw);
    producer.raw += amount;
    producer.totalProduced = Add(producer.totalProduced, amount);
    producer.progress = 0;
}

void LiteralShop::CompleteProcessing(int room) {
    StationState& team = state_.roomProcessors[room];
    // Lots and counts are both handed over before ClearJob empties the cargo and the batch.
    for (const ProductLot& lot : team.cargo) AddLot(state_.readyLots, lot);
    for (int recipe = 0; recipe < Economy::RecipeCount; ++recipe) {
        state_.recipes[recipe].ready += team.batch[recipe];
        state_.recipes[recipe].totalCrafted = Add(state_.recipes[recipe].totalCrafted, team.batch[recipe]);
    }
    ClearJob(team);
}

void LiteralShop::CompleteDelivery(int room) {
    StationState& team = state_.deliveries[room];
    for (const ProductLot& lot : team.cargo) AddLot(state_.shopLots, lot);
    for (int recipe = 0; recipe < Economy::RecipeCount; ++recipe) state_.recipes[recipe].finished += team.batch[recipe];
    ClearJob(team);
}

void LiteralShop::CompleteSelling() {
    StationState& counter = state_.counter;
    for (const ProductLot& lot : counter.cargo) {
        const int room = Economy::RoomForRecipe(lot.recipe);
        const int location = Economy::LocationOrFirst(lot.location);
        state_.locationSales[location] = Add(state_.locationSales[location], lot.quantity);
        state_.locationEarnings[location] = AddGold(state_.locationEarnings[location], lot.unitValue * lot.quantity);
        if (lot.rare) state_.rareSales[room] = Add(state_.rareSales[room], lot.quantity);
    }
    for (int recipe = 0; recipe < Economy::RecipeCount; ++recipe) {
        state_.recipes[recipe].totalSold = Add(state_.recipes[recipe].totalSold, counter.batch[recipe]);
        CreditOrderSales(recipe, counter.batch[recipe]);
    }
    const int soldBefore = state_.totalSold;
    state_.totalSold = Add(soldBefore, BatchTotal(counter));
    // One essence for each multiple of 25 that the total passes: from 48 to 53 gives 53 / 25 - 48
    // / 25 = 2 - 1 = 1.
    state_.essence = Add(state_.essence, state_.totalSold / 25 - soldBefore / 25);
    state_.gold = AddGold(state_.gold, counter.reservedValue);
    state_.lifetimeGold = AddGold(state_.lifetimeGold, counter.reservedValue);
    state_.runGoldEarned = AddGold(state_.runGoldEarned, counter.reservedValue);
    ClearJob(counter);
}

// Credits unit by unit, moving the cursor past the slot just served, so orders for the same recipe
// share the sales. With three slots, the cursor at 0 and open orders in slots 0 and 2, three units
// go to 0, 2 and 0. It stops once no order can take a unit.
void LiteralShop::CreditOrderSales(int recipe, int amount) {
    for (bool credited = true; credited && amount > 0; --amount) {
        credited = false;
        for (int offset = 0; offset < Economy::OrderSlotCount && !credited; ++offset) {
            const int slot = (state_.orderCreditCursor + offset) % Economy::OrderSlotCount;
            CustomerOrderState& order = state_.orders[slot];
            if (order.recipe != recipe || order.delivered >= order.quantity) continue;
            ++order.delivered;
            state_.orderCreditCursor = (slot + 1) % Economy::OrderSlotCount;
            credited = true;
        }
    }
}

}  // namespace Quorvel::Testing
