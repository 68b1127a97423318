/*
 * Follows one manager from hire through boost and cooldown by ticking game time, and counts the
 * ready notices it causes. The log is created before the hire so that a false notice would be
 * counted. The count must stay 0 until the cooldown has run out and then stay at 1, however often
 * the milestones are polled.
 */
#include "QA/Managers/ManagerReadiness.h"

#include <fmt/core.h>

#include "QA/Driver/Click.h"
#include "QA/Driver/Navigation.h"
#include "QA/Driver/Queries.h"
#include "QA/Harness/ShopTables.h"
#include "QA/Harness/StateChecks.h"
#include "QA/Harness/Waits.h"
#include "QA/Notices/MilestoneLog.h"
#include "UI/Layout/ShopV017Controls.h"

namespace Quorvel::QA {
namespace {

using Core::Economy;
using Runtime::ShopMilestoneKind;

Step VerifyRecharge(RuntimeSmoke& run, const MilestoneLog& log) {
    const Core::ManagerDefinition& fern = Economy::ManagerDefinitions[0];
    // One second past the boost, so the spell is surely over while the cooldown still has time
    // left to show.
    run.Game().Tick(fern.duration + 1);
    co_await ShowProgress(run);
    run.Require(
        VisibleTextIncludes(run, "Ready in") && !IsInteractable(run, "Manager0Button") &&
            log.V015Count(ShopMilestoneKind::ManagerReady) == 0,
        "After the boost ends, the manager shows an actual remaining cooldown without an early readiness alert.");
    co_await CaptureAndWait(run, "v017-manager-recharging.png");

    // The cooldown has been running since the cast, so a further full cooldown is more than enough
    // to end it.
    run.Game().Tick(fern.cooldown);
    co_await ShowProgress(run);
    run.Require(IsInteractable(run, "Manager0Button") && VisibleTextIncludes(run, "Ready to cast") &&
                    log.V015Count(ShopMilestoneKind::ManagerReady) == 1,
                "When cooldown expires, the manager visibly becomes ready and emits one ready-again notification.");
    // Polling again without any change in the game must not announce the same recharge twice.
    PollRepeatedly(run.App(), 5);
    run.Require(log.V015Count(ShopMilestoneKind::ManagerReady) == 1,
                "Repeated readiness polling does not duplicate the manager's completed cooldown notification.");
    co_await CaptureAndWait(run, "v017-manager-ready.png");
}

}  // namespace

Step V017VerifyManagerReadiness(RuntimeSmoke& run) {
    const MilestoneLog log(run.App());
    run.Require(run.Game().HireManager(0), "Fern remains a free manager in the readiness fixture.");
    // A newly hired manager is ready at once; this poll must not mistake that for a finished
    // recharge.
    run.App().PollMilestones();
    run.Require(log.V015Count(ShopMilestoneKind::ManagerReady) == 0,
                "Hiring an initially ready manager does not emit a false recharge notification.");

    co_await Click(run, "BottomManagersButton");
    co_await GoToManagerPage(run, 0);
    co_await Click(run, "Manager0Button");
    run.Require(!IsInteractable(run, "Manager0Button") && run.State().managers[0].activeRemaining > 0,
                "A manager's active boost disables immediate recasting.");
    co_await VerifyRecharge(run, log);

    co_await ClosePopup(run);
    // Read after the roster closes, with one manager hired and recharged, hence the text "1".
    const Handle<UI::ShopV017Controls> controls = run.Hud().Object().Get<UI::ShopV017Controls>();
    run.Require(controls->managersBadge->Object().IsActiveInHierarchy() && controls->managersBadge->GetText() == "1",
                "The Managers bottom tab counts the ready manager after its roster closes.");
}

}  // namespace Quorvel::QA
