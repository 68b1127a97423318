/*
 * Works out how fast each link of the shop's chain runs and how much it can hold. The cycle rates
 * are batches per second and leave the batch size out, while the other rates are units per second
 * and multiply it in. Levels act through LevelSpeed and the batch sizes, with manager, mode and
 * boost factors on top. Functions that take a level can price a level the station does not have
 * yet.
 */
#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "Core/Bounds.h"
#include "Core/Economy.h"

// Doubles are multiplied in the order written. Another order rounds differently and changes how a shop plays out.
namespace Quorvel::Core {
namespace {

/// A station's batch doubles at each of these levels.
constexpr std::array Milestones{10, 25, 50, 100, 200, 300};

constexpr double SpeedPerLevel = 0.12;
// The three times below are for one batch at speed 1, so the rates divide by them.
constexpr double CraftingSeconds = 4;
constexpr double DeliverySeconds = 2;
constexpr double SaleSeconds = 5;

constexpr int LevelsPerPerk = 100;
constexpr int MaxPerks = 5;
constexpr int UnitsPerPerk = 4;
constexpr int ValuePercentPerPerk = 10;

// Levels below 100 give no perk, level 250 gives 2, and from level 500 on it stays at 5.
int PerksAt(int counterLevel) {
    return ClampInt(counterLevel / LevelsPerPerk, 0, MaxPerks);
}

/// The room that a team at this level has for one recipe's goods.
int GoodsCapacity(int level) {
    return level * 5 + 30;
}

}  // namespace

// Level 1 is the base speed of 1, and level 11 gives 1 + 0.12 * 10 = 2.2.
double Economy::LevelSpeed(int level) {
    return 1 + SpeedPerLevel * (level - 1.0);
}

// Each milestone reached shifts the 1 by one more place. Level 60 has passed 10, 25 and 50, which
// makes 8. The batch is 1 below level 10 and 64 from level 300 on.
int Economy::BatchSize(int level) {
    return 1 << std::ranges::count_if(Milestones, [level](int milestone) { return level >= milestone; });
}

// The search is for a milestone strictly above the level, so level 25 yields 50. From 300 on the
// answer stays 300, which is then not above the level.
int Economy::NextMilestone(int level) {
    const auto next = std::ranges::upper_bound(Milestones, level);
    return next == Milestones.end() ? Milestones.back() : *next;
}

// From level 100 on only the perk steps are reported. No batch milestone is lost by that, since
// 200 and 300 are perk steps too. Level 250 has 2 perks and yields 300.
int Economy::NextCounterMilestone(int level) {
    if (level < LevelsPerPerk) return NextMilestone(level);
    return std::min(MaxCounterLevel, (PerksAt(level) + 1) * LevelsPerPerk);
}

// At level 250 the milestones give 32 and the 2 perks add 8, which makes 40.
int Economy::CounterBatchSize(int level) {
    return BatchSize(level) + UnitsPerPerk * PerksAt(level);
}

int Economy::WorkshopBatchSize(int room, int level) const {
    return BatchSize(level) * (ModeAt(room, level) == WorkshopSpecialization::Bulk ? 2 : 1);
}

int Economy::CounterPerkCount() const {
    return PerksAt(state_->counter.level);
}

// Three perks give 1.3. The divisor must stay a double, as 10 / 100 in integers would be 0.
double Economy::CounterStockValueMultiplier() const {
    return 1 + ValuePercentPerPerk / 100.0 * CounterPerkCount();
}

std::string Economy::CounterPerkDescription() const {
    const int perks = CounterPerkCount();
    const std::string next =
        perks == MaxPerks ? " | All 5 perks unlocked" : fmt::format(" | Next perk at {}", LevelsPerPerk * (perks + 1));
    return fmt::format("+{} retail capacity / +{}% new-stock value{}", UnitsPerPerk * perks,
                       ValuePercentPerPerk * perks, next);
}

int Economy::RawCapacity(int recipe) const {
    return ValidRecipe(recipe) ? state_->recipes[recipe].level * 10 + 40 : 0;
}

// Ready goods are limited by the level of the room's team, and finished goods by the counter's
// level. An invalid recipe has room for nothing.
int Economy::ReadyCapacity(int recipe) const {
    return ValidRecipe(recipe) ? GoodsCapacity(state_->roomProcessors[RoomForRecipe(recipe)].level) : 0;
}

int Economy::FinishedCapacity(int recipe) const {
    return ValidRecipe(recipe) ? GoodsCapacity(state_->counter.level) : 0;
}

double Economy::ProducerCycleRate(int recipe) const {
    if (!ValidRecipe(recipe)) return 0;
    return LevelSpeed(state_->recipes[recipe].level) * ManagerSpeed(Department::Production) *
           ProductionBoostMultiplier() / Recipes[recipe].growSeconds;
}

// Takes the cycleSpeed stored with the team, whereas ProcessingRateAt works the mode, rare and
// location factors out afresh.
double Economy::ProcessorCycleRate(int room) const {
    if (!ValidRoom(room)) return 0;
    const StationState& team = state_->roomProcessors[room];
    return LevelSpeed(team.level) * ManagerSpeed(Department::Processing) * team.cycleSpeed / CraftingSeconds;
}

// Deliveries have no level of their own here: the level of the room's processing team sets their
// speed.
double Economy::BaseDeliveryCycleRate(int room) const {
    if (!ValidRoom(room)) return 0;
    return LevelSpeed(state_->roomProcessors[room].level) * ManagerSpeed(Department::Processing) / DeliverySeconds;
}

double Economy::DeliveryCycleRate(int room) const {
    return ValidRoom(room) ? BaseDeliveryCycleRate(room) * state_->deliveries[room].cycleSpeed : 0;
}

double Economy::CounterCycleRate() const {
    return LevelSpeed(state_->counter.level) * ManagerSpeed(Department::Retail) / SaleSeconds;
}

// The unlock test runs before the recipe is used as an index. ProducerRateAt leaves that test out
// and so also answers for a locked recipe.
double Economy::ProducerRate(int recipe) const {
    return IsRecipeUnlocked(recipe) ? ProducerRateAt(recipe, state_->recipes[recipe].level) : 0;
}

double Economy::ProducerRateAt(int recipe, int level) const {
    if (!ValidRecipe(recipe)) return 0;
    return LevelSpeed(level) * BatchSize(level) * ManagerSpeed(Department::Production) * ProductionBoostMultiplier() /
           Recipes[recipe].growSeconds;
}

double Economy::ProcessingRate(int room) const {
    return IsRoomOpen(room) ? ProcessingRateAt(room, state_->roomProcessors[room].level) : 0;
}

// Closed rooms add 0, so no separate check is needed.
double Economy::ProcessingRate() const {
    double total = 0;
    for (int room = 0; room < RoomCount; ++room) total += ProcessingRate(room);
    return total;
}

double Economy::ProcessingRateAt(int room, int level) const {
    if (!ValidRoom(room)) return 0;
    const double team = LevelSpeed(level) * WorkshopBatchSize(room, level) * ManagerSpeed(Department::Processing) *
                        ModeSpeed(ModeAt(room, level)) * RareSpeed(room);
    return LocationCraftSpeed() * team / CraftingSeconds;
}

double Economy::DeliveryRate(int room) const {
    if (!IsRoomOpen(room)) return 0;
    const int level = state_->roomProcessors[room].level;
    return BaseDeliveryCycleRate(room) * WorkshopBatchSize(room, level) * DispatchModeSpeed(room);
}

double Economy::SellingRate() const {
    return StationRateAt(Department::Retail, state_->counter.level);
}

// Leaves out the room's mode, rare and location factors that ProcessingRateAt applies. At level 1
// the counter sells 1 * 1 / 5 = 0.2 units per second, times the manager's speed.
double Economy::StationRateAt(Department department, int level) const {
    const int size = department == Department::Retail ? CounterBatchSize(level) : BatchSize(level);
    const double seconds = department == Department::Processing ? CraftingSeconds : SaleSeconds;
    return LevelSpeed(level) * size * ManagerSpeed(department) / seconds;
}

}  // namespace Quorvel::Core
