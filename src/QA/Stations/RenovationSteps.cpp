/*
 * Records the grown shop's figures, cancels one renovation, confirms a second and compares the new
 * state with the old. Two views of the old state are kept: a snapshot for comparing values and the
 * original record for comparing storage. The report is filled before the reset, except for the
 * renovation count, which is final only afterwards. A JSON restore of the renovated shop closes
 * the step.
 */
#include "QA/Stations/RenovationSteps.h"

#include <fmt/core.h>

#include <algorithm>

#include "QA/Driver/Click.h"
#include "QA/Driver/Navigation.h"
#include "QA/Harness/StateChecks.h"

namespace Quorvel::QA {
namespace {

using Core::Economy;
using Core::SaveState;

// Must run before the renovation, which resets gold and unlocked recipes. Sales are appended to
// the report, so a second call would list them twice.
void ReportFinalShop(RuntimeSmoke& run) {
    const SaveState& state = run.State();
    SmokeReport& report = run.Report();
    report.FinalGold = state.gold;
    report.FinalManagers = run.Game().CountManagers();
    report.FinalRecipes = run.Game().CountUnlocked();
    for (const Core::RecipeState& recipe : state.recipes) report.FinalSales.push_back(recipe.totalSold);
    report.FinalCompletedOrders = state.completedOrders;
    report.FinalLocation = state.activeLocation;
    report.FinalLocationSales = state.locationSales;
    report.FinalUnlockedLocations = static_cast<int>(std::ranges::count(state.unlockedLocations, true));
}

// Separates what belongs to one operation, such as gold, stock and levels, from what lasts, such
// as research and lifetime earnings. `valueBefore` is the first product's value just before the
// confirmation.
void CheckOperationStartsOver(RuntimeSmoke& run, const SaveState& before, double valueBefore) {
    const Economy& game = run.Game();
    const SaveState& after = game.State();
    run.Require(after.renovations == before.renovations + 1 && game.CountUnlocked() == 1 && after.gold == 40 &&
                    after.runGoldEarned == 0,
                "Confirmed renovation opens a new operation and increments the permanent renovation count.");
    // The count of ten is fixed, so the shop must arrive here with ten managers hired.
    run.Require(after.lifetimeGold == before.lifetimeGold && after.totalSold == before.totalSold &&
                    after.essence == before.essence && after.tutorialStep == before.tutorialStep &&
                    game.CountManagers() == 10,
                "Renovation preserves global earnings, sales, essence, hired managers and tutorial completion.");
    // Goes through all recipes, including those locked again, because their research must survive
    // as well.
    for (int recipe = 0; recipe < Economy::RecipeCount; ++recipe) {
        const Core::RecipeState& now = after.recipes[recipe];
        run.Require(
            now.researchLevel == before.recipes[recipe].researchLevel && now.level == 1 && now.raw == 0 &&
                now.ready == 0 && now.finished == 0,
            fmt::format("Renovation preserves recipe {} research and resets its operating stock and level.", recipe));
    }
    run.Require(after.counter.level == 1 && game.ProductValue(0) > valueBefore,
                "Renovation resets retail and increases permanent product value.");
    for (int room = 0; room < Economy::RoomCount; ++room) {
        // Checks both the crafting team and the delivery route, so no goods from the old operation
        // can arrive in the new one.
        const Core::StationState& team = after.roomProcessors[room];
        const Core::StationState& route = after.deliveries[room];
        run.Require(team.level == 1 && team.progress == 0 && route.progress == 0 && BatchTotal(team) == 0 &&
                        BatchTotal(route) == 0,
                    fmt::format("Renovation resets room {} crafting and empties its delivery route.", room));
    }
    // Each of the five new orders takes a fresh number, so a sequence of 12 must become 17.
    run.Require(after.completedOrders == before.completedOrders && after.orderSequence == before.orderSequence + 5,
                "Renovation preserves the completed-order count and issues new request identities.");
}

/// `oldRecord` is the very record that the renovation replaced; `before` is a copy of it.
void CheckPossessionsAreKept(RuntimeSmoke& run, const SaveState& before, const SaveState& oldRecord) {
    const SaveState& after = run.State();
    // Compares one member, given by pointer, in both states; `root` is the label handed to the
    // comparison.
    const auto kept = [&](auto field, const char* root) { return !Difference(before.*field, after.*field, root); };
    run.Require(after.gems == before.gems && after.activeTheme == before.activeTheme &&
                    Near(after.boostRemaining, before.boostRemaining) &&
                    Near(after.rewardCooldown, before.rewardCooldown) && kept(&SaveState::ownedThemes, "themes") &&
                    kept(&SaveState::rareRecipes, "learnedRecipes"),
                "Renovation preserves the gem wallet, owned theme, active commerce timers and learned rare recipes.");
    run.Require(kept(&SaveState::roomThemes, "roomThemes") && kept(&SaveState::roomDecor, "roomDecor") &&
                    kept(&SaveState::ownedDecor, "ownedDecor") && kept(&SaveState::ownedCosmeticBundles, "bundles") &&
                    kept(&SaveState::arcaneMaster, "master"),
                "Renovation preserves every room's separate style, collected decorations, bundles and customized "
                "Arcane Master.");
    // Equal contents are not enough here. The addresses must differ too, or a later change to the
    // new shop's style would also alter the old record.
    run.Require(
        after.roomThemes.data() != oldRecord.roomThemes.data() && &after.arcaneMaster != &oldRecord.arcaneMaster,
        "Renovated customization is stored in independent state objects.");
    run.Require(after.activeLocation == before.activeLocation && kept(&SaveState::unlockedLocations, "locations") &&
                    kept(&SaveState::locationSales, "regionalSales") &&
                    kept(&SaveState::locationEarnings, "regionalEarnings"),
                "Renovation retains every destination, regional sale and earning without moving the shop.");
}

// The renovated shop has only the first product open, so an order for another recipe could not be
// filled.
bool IsUntouchedFirstProductOrder(const Core::CustomerOrderState& order) {
    return order.recipe == 0 && order.delivered == 0;
}

}  // namespace

Step VerifyRenovation(RuntimeSmoke& run) {
    ReportFinalShop(run);
    // Raises the run's earnings to the requirement if they fall short. It is done before the
    // snapshot, so the cancel check does not see it as a change.
    run.State().runGoldEarned = std::max(run.State().runGoldEarned, run.Game().RenovationRequirement());
    // Holding the shared pointer keeps the replaced record alive, so its addresses can still be
    // compared after the renovation.
    const std::shared_ptr<const SaveState> oldRecord = run.Game().SharedState();
    const SaveState before = Snapshot(*oldRecord);

    co_await OpenPanel(run, "GoalsButton");
    co_await Click(run, "RenovateButton");
    co_await Click(run, "CancelActionButton");
    RequireUnchanged(run, before, "Canceling renovation preserves every shop field.");

    // Read after the cancelled attempt and before the confirmed one, to serve as the base for the
    // permanent gain.
    const double value = run.Game().ProductValue(0);
    co_await Click(run, "RenovateButton");
    co_await Click(run, "ConfirmActionButton");
    CheckOperationStartsOver(run, before, value);
    CheckPossessionsAreKept(run, before, *oldRecord);
    run.Require(std::ranges::all_of(run.State().orders, IsUntouchedFirstProductOrder),
                "Renovation replaces old requests with unfinished orders for the newly reopened product.");
    // Written only now, because the count goes up with the confirmation.
    run.Report().FinalRenovations = run.State().renovations;
    RequireJsonRestore(run, "Renovated progression survives a JSON restore.");
}

}  // namespace Quorvel::QA
