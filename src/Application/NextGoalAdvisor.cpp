/*
 * Picks one recommendation by testing the possible steps in a fixed order and returning the first
 * that applies. Each builder reads the economy and fills in the texts, the progress and whether
 * the step can be taken now. Nothing is kept between calls, so the answer follows the state passed
 * in. Builders rely on the checks made before they are called, such as a claimable slot or a
 * recipe whose prerequisite is unlocked.
 */
#include "Application/NextGoalAdvisor.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

#include "Application/ShopStations.h"
#include "Base/NumberFormat.h"
#include "Core/Economy.h"
#include "Core/TutorialProgress.h"

namespace Quorvel::Runtime::NextGoalAdvisor {
namespace {

using Core::Economy;

std::string Amount(double value) {
    return FormatCompact(value, 1, NumberCulture::Invariant());
}

// A requirement of zero or less counts as met, which also avoids dividing by zero. Otherwise 25 of
// 100 gives 0.25, and 150 of 100 is held at 1.
double Ratio(double current, double required) {
    return required <= 0 ? 1 : std::clamp(current / required, 0.0, 1.0);
}

/// A recipe that can be unlocked now beats one that cannot; then the cheaper one; then the earlier one.
int FindNextRecipe(const Economy& game) {
    const auto& recipes = game.State().recipes;
    const auto rank = [&](int recipe) {
        // False sorts before true, hence the negation: a recipe that can be unlocked at 500 ranks
        // ahead of one that cannot at 100. Cost decides only between recipes alike in the first
        // part.
        return std::pair(!game.CanUnlockRecipe(recipe), game.RecipeUnlockCost(recipe));
    };
    int choice = -1;
    for (int recipe = 1; recipe < Economy::RecipeCount; ++recipe) {
        if (recipes[recipe].unlocked || !game.IsRecipeOffered(recipe)) continue;
        const int prerequisite = game.PrerequisiteForLocation(recipe);
        // A negative prerequisite means there is none. Skipping a recipe behind a locked one is
        // what `RecipeGoal` counts on.
        if (prerequisite >= 0 && !recipes[prerequisite].unlocked) continue;
        // The test for no choice yet comes first, so that `rank` is never called with -1. The
        // strict comparison leaves the earlier recipe in place on a tie.
        if (choice < 0 || rank(recipe) < rank(choice)) choice = recipe;
    }
    return choice;
}

NextGoalRecommendation TourGoal(const Economy& game) {
    return {.Kind = NextGoalKind::Tutorial,
            .StationId = 0,
            .Title = "Open your shop",
            .Requirement = "Finish the opening tour.",
            .Detail = "Production starts when you finish the opening tour.",
            .ActionLabel = "CONTINUE",
            .Progress = Ratio(game.State().tutorialStep, Core::TutorialProgress::StepCount),
            .Ready = true};
}

// Progress and readiness are fixed rather than checked, so the caller must pass a slot whose order
// can be claimed.
NextGoalRecommendation OrderGoal(const Economy& game, int slot) {
    const auto& order = game.State().orders[slot];
    return {.Kind = NextGoalKind::Orders,
            .StationId = ShopStations::Counter,
            .TargetId = slot,
            .Title = "Collect an order reward",
            .Requirement = fmt::format("{} g · {} essence · 1 gem", Amount(order.goldReward), order.essenceReward),
            .Detail = "This completed order is waiting for you to collect its reward.",
            .ActionLabel = "ORDERS",
            .Progress = 1,
            .Ready = true};
}

/// The recipe's prerequisite, if it has one, is unlocked: `FindNextRecipe` offers no other.
NextGoalRecommendation RecipeGoal(const Economy& game, int recipe) {
    const int prerequisite = game.PrerequisiteForLocation(recipe);
    const std::string product = prerequisite >= 0 ? game.ProductName(prerequisite) : "Products";
    // Without a prerequisite the count stays 0, so the sales part is met only when the recipe
    // requires no sales.
    const int sold = prerequisite >= 0 ? game.State().recipes[prerequisite].totalSold : 0;
    const int need = Economy::Recipes[recipe].unlockSalesRequired;
    const double gold = game.State().gold;
    const double cost = game.RecipeUnlockCost(recipe);
    // Both conditions are needed, so the lesser ratio is the progress: gold 80/100 and sales 5/20
    // give 0.25. Readiness comes from the economy's own check, not from progress reaching 1.
    return {
        .Kind = NextGoalKind::Recipe,
        .StationId = ShopStations::ProducerStation(recipe),
        .TargetId = recipe,
        .Title = "Unlock " + game.ProductName(recipe),
        .Requirement = fmt::format("Gold {}/{} · Sales {}/{}", Amount(gold), Amount(cost), Amount(sold), Amount(need)),
        .Detail = fmt::format("{} sold: {} / {}\nGold: {} / {}", product, sold, need, Amount(gold), Amount(cost)),
        .ActionLabel = "VIEW",
        .Progress = std::min(Ratio(gold, cost), Ratio(sold, need)),
        .Ready = game.CanUnlockRecipe(recipe)};
}

// Conditions are tested in a fixed order, and the first one short is named, not the one furthest
// behind. Gold is the fallback, so its line is also returned when everything is met.
std::string FirstUnmetCondition(const Core::SaveState& state, const Core::LocationDefinition& place, int sales) {
    if (state.counter.level < place.requiredCounterLevel) {
        return fmt::format("Counter level {} / {}", state.counter.level, place.requiredCounterLevel);
    }
    if (sales < place.requiredPreviousSales) {
        return fmt::format("Previous market sales {} / {}", Amount(sales), Amount(place.requiredPreviousSales));
    }
    if (state.completedOrders < place.requiredOrders) {
        return fmt::format("Orders claimed {} / {}", state.completedOrders, place.requiredOrders);
    }
    return fmt::format("Gold {} / {}", Amount(state.gold), Amount(place.unlockCost));
}

NextGoalRecommendation LocationGoal(const Economy& game, int location) {
    const auto& state = game.State();
    const auto& place = Economy::LocationDefinitions[location];
    // The index before `location` is read, so `location` must be at least 1; the loop in
    // `Evaluate` starts there.
    const int previousSales = state.locationSales[location - 1];
    // The slowest of the four conditions sets the progress. With ratios of 1, 0.5, 1 and 0.2 it is
    // 0.2, although the requirement line names the sales, which are tested before gold.
    return {
        .Kind = NextGoalKind::Location,
        .StationId = ShopStations::Counter,
        .TargetId = location,
        .Title = "Visit " + place.name,
        .Requirement = FirstUnmetCondition(state, place, previousSales),
        .Detail = game.LocationRequirements(location),
        .ActionLabel = "MAP",
        .Progress = std::min({Ratio(state.counter.level, place.requiredCounterLevel),
                              Ratio(previousSales, place.requiredPreviousSales),
                              Ratio(state.completedOrders, place.requiredOrders), Ratio(state.gold, place.unlockCost)}),
        .Ready = game.CanUnlockLocation(location)};
}

// The kind and target are left at their defaults, `None` and -1, since no particular step is left
// to point at.
NextGoalRecommendation ThrivingGoal() {
    return {.StationId = ShopStations::Counter,
            .Title = "Your shop is thriving",
            .Requirement = "All expansion milestones reached.",
            .Detail = "Keep filling customer orders and collecting decorations.",
            .ActionLabel = "ORDERS",
            .Progress = 1,
            .Ready = true};
}

NextGoalRecommendation RenovationGoal(const Economy& game) {
    const double earned = game.State().runGoldEarned;
    const double required = game.RenovationRequirement();
    // Progress measures only this run's earnings, while readiness is asked of the economy, so the
    // two are worked out separately.
    return {.Kind = NextGoalKind::Renovation,
            .StationId = ShopStations::Counter,
            .Title = "Renovate your shop",
            .Requirement = fmt::format("Run earnings {} / {} g", Amount(earned), Amount(required)),
            .Detail =
                "Renovation resets production upgrades and product unlocks for a permanent +50% sale-value bonus. "
                "Your collection and unlocked destinations remain.",
            .ActionLabel = "GOALS",
            .Progress = Ratio(earned, required),
            .Ready = game.CanRenovate()};
}

}  // namespace

NextGoalRecommendation Evaluate(const Economy* game) {
    // This must come before the other steps, which all dereference the pointer. The result keeps
    // the default kind and is not ready.
    if (!game) return {.Title = "Your next step", .Requirement = "Open your shop to begin.", .ActionLabel = "VIEW"};
    if (!game->IsShopOpen()) return TourGoal(*game);
    for (int slot = 0; slot < Economy::OrderSlotCount; ++slot) {
        // The lowest claimable slot wins when several orders are finished.
        if (game->CanClaimOrder(slot)) return OrderGoal(*game, slot);
    }
    // A recipe is returned even if it cannot be unlocked yet, so locations come up only once
    // `FindNextRecipe` finds none and gives -1.
    if (const int recipe = FindNextRecipe(*game); recipe >= 0) return RecipeGoal(*game, recipe);
    for (int location = 1; location < Economy::LocationCount; ++location) {
        // The lowest locked location is recommended, whether or not its conditions are met.
        // Location 0 is never considered.
        if (!game->IsLocationUnlocked(location)) return LocationGoal(*game, location);
    }
    // Reached only with no order to claim, no recipe to offer and no locked location from 1 up.
    // Renovation is then suggested until the count reaches its maximum.
    return game->State().renovations >= Economy::MaxRenovations ? ThrivingGoal() : RenovationGoal(*game);
}

}  // namespace Quorvel::Runtime::NextGoalAdvisor
