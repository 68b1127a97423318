/*
 * Fills the journal page from the economy: one guild goal, the renovation offer and, where the HUD
 * object carries ShopV017Controls, the badge of the active location. Each refresh picks the goal
 * anew and keeps its index in goal_, which the claim button reads when pressed. Claims and the
 * renovation go through the app, and the page changes no shop state itself.
 */
#include "UI/Pages/GoalsPage.h"

#include <fmt/format.h>

#include "Application/ShopApp.h"
#include "Core/Economy.h"
#include "UI/Layout/ShopV017Controls.h"
#include "UI/Shared/HudText.h"
#include "UI/Shared/RegionBadge.h"

namespace Quorvel::UI {
namespace {

using Core::Economy;

/// The first goal that is ready, else the first that is unclaimed; -1 for none.
int GoalToShow(const Economy& game) {
    // With goal 0 claimed, 1 and 2 unclaimed and only 4 ready, the result is 4; with none ready it
    // is 1.
    int unclaimed = -1;
    for (int goal = 0; goal < Economy::GoalCount; ++goal) {
        if (game.IsGoalReady(goal)) return goal;
        // The test for a negative value keeps the earliest unclaimed goal while the loop goes on
        // looking for a ready one.
        if (unclaimed < 0 && !game.State().claimedGoals[goal]) unclaimed = goal;
    }
    return unclaimed;
}

}  // namespace

void GoalsPage::Bind(ScreenBinder& ui, UiRect& root) {
    title_ = &ui.Label(root, "Goal title");
    progress_ = &ui.Label(root, "Goal progress");
    reward_ = &ui.Label(root, "Goal reward");
    claim_ = ui.Button(root, "ClaimButton", "COLLECT REWARD", [this] { ClaimGoal(); });
    ui.Box(root, "Renovation divider");
    ui.Label(root, "Renovation title", "A FRESH BEGINNING");
    requirement_ = &ui.Label(root, "Renovation requirement");
    renovate_ = ui.Button(root, "RenovateButton", "", [this] { ConfirmRenovation(); });
}

// The badge controls are optional. Without them controls_ stays null and Refresh skips the badge.
void GoalsPage::Initialize() {
    controls_ = Hud().Object().Get<ShopV017Controls>();
    if (!controls_) return;
    // The location is read at the press, not captured here, so the listener stays right after the
    // player moves to another location.
    controls_->locationAchievementButton->SetListener(
        [this] { App().ClaimLocationAchievement(Hud().Game().State().activeLocation); });
}

void GoalsPage::Refresh(const Economy& game) {
    RefreshGoal(game);
    RefreshRenovation(game);
    if (controls_) RefreshBadge(game);
}

PageHeading GoalsPage::Heading(const Economy& /*game*/) const {
    return {"THE GUILD JOURNAL", "Small goals, useful rewards and your next big beginning."};
}

void GoalsPage::ClaimGoal() const {
    // Nothing is claimed while goal_ is -1, the value it has before the first refresh and when no
    // goal is left.
    if (goal_ >= 0) App().Act(Verbs::Claim, goal_);
}

void GoalsPage::ConfirmRenovation() const {
    // Asks the economy again at the press instead of relying on the button's state from the last
    // refresh.
    if (!Hud().Game().CanRenovate()) {
        return Hud().Notify("Open all products and reach the listed run earnings before renovating.", 6);
    }
    Hud().Confirm("Renovate your quorvel?",
                  "Reopen with a permanent +50% sale-value bonus. Gold,\n"
                  "stations and product unlocks restart. Recipe research,\n"
                  "managers, guild rewards and lifetime progress stay.",
                  [this] {
                      App().Act(Verbs::Renovate);
                      Hud().ClosePopup();
                  });
}

void GoalsPage::RefreshGoal(const Economy& game) {
    // Must come first: the button state and the texts below all depend on the new index.
    goal_ = GoalToShow(game);
    claim_.SetInteractable(game.IsGoalReady(goal_));
    if (goal_ < 0) {
        title_->SetText("THE GUILD IS IMPRESSED");
        progress_->SetText("All goals complete. Keep researching and growing your shop.");
        reward_->SetText("GUILD MASTER");
        // Returns before the lookup, since -1 is no index into Goals.
        return;
    }
    const Core::GoalDefinition& goal = Economy::Goals[goal_];
    title_->SetText(goal.title);
    progress_->SetText(fmt::format("{}\n{}", goal.description, game.GoalProgress(goal_)));
    reward_->SetText(fmt::format("+{} g   ·   +{} essence", Number(goal.goldReward), goal.essenceReward));
}

void GoalsPage::RefreshRenovation(const Economy& game) const {
    requirement_->SetText(
        fmt::format("Renovate for a permanent +50% sale-value bonus.\n"
                    "Needs every offered product and {} gold earned this run.",
                    Number(game.RenovationRequirement())));
    const bool ready = game.CanRenovate();
    renovate_.SetInteractable(ready);
    renovate_.SetText(ready ? "RENOVATE YOUR SHOP" : "RENOVATION NOT READY");
}

void GoalsPage::RefreshBadge(const Economy& game) const {
    const int location = game.State().activeLocation;
    controls_->locationAchievementTitle->SetText(Economy::LocationAchievementName(location));
    controls_->locationAchievementProgress->SetText(game.LocationAchievementProgress(location));
    controls_->locationAchievementAction->SetText(BadgeButtonText(game, location, "Earned", "In progress"));
    controls_->locationAchievementButton->SetInteractable(game.CanClaimLocationAchievement(location));
}

}  // namespace Quorvel::UI
