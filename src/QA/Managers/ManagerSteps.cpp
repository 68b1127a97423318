/*
 * Hires managers and casts their spells through roster cards and room buttons. Before a click the
 * expected save state is built from a snapshot, and afterwards the live state must equal it, so a
 * side effect on any other compared field shows up. Speeds are worked out here from the roster and
 * compared with the game's own. The free managers come first, without gems; the premium part
 * relies on them being hired, waits out their cooldown, fetches gems, then hires and casts the
 * rest. Both parts share the run's shop, so their order matters.
 */
#include "QA/Managers/ManagerSteps.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

#include "Base/Errors.h"
#include "Presentation/PixelWorkshop.h"
#include "QA/Driver/Click.h"
#include "QA/Driver/Navigation.h"
#include "QA/Driver/Queries.h"
#include "QA/Harness/ShopTables.h"
#include "QA/Harness/StateChecks.h"
#include "QA/Harness/Waits.h"

namespace Quorvel::QA {
namespace {

using Core::Department;
using Core::Economy;
using Core::ManagerDefinition;
using Core::SaveState;
using Presentation::PixelWorkshop;

// Managers below this index must cost nothing and those from it upwards must cost gems; the loops
// divide the roster here.
constexpr int FreeManagerCount = 2;

// The same card hires a manager and, once hired, casts the spell, so HireManager and
// ActivateManager both click it.
std::string CardButton(int manager) {
    return fmt::format("Manager{}Button", manager);
}

// The button beside the manager in the room, which casts without opening the roster.
std::string RoomCastButton(int manager) {
    return fmt::format("ManagerWorld{}Button", manager);
}

/// Worked out from the roster, apart from the rules: the strongest running spell, times the added passive bonuses.
double ExpectedManagerSpeed(const SaveState& state, Department department) {
    // Both start at 1, so a department without managers runs at normal speed. With passives of 0.1
    // and 0.2 and boosts of 2 and 3 running, the result is 3 x 1.3 = 3.9; boosts are not
    // multiplied together.
    double boost = 1;
    double passive = 1;
    for (int manager = 0; manager < Economy::ManagerCount; ++manager) {
        const ManagerDefinition& definition = Economy::ManagerDefinitions[manager];
        // The passive bonus counts from the hire on, whether or not a spell is running.
        if (definition.department != department || !state.managers[manager].hired) continue;
        passive += definition.passiveBonus;
        if (state.managers[manager].activeRemaining > 0) boost = std::max(boost, definition.boostMultiplier);
    }
    return boost * passive;
}

bool RunsAtExpectedSpeed(const Economy& game, Department department) {
    return Near(game.ManagerSpeed(department), ExpectedManagerSpeed(game.State(), department));
}

// Recipe 0 and room 0 stand for their whole departments, so both must be producing something for
// the ratio in HireManager to mean anything.
double DepartmentRate(const Economy& game, Department department) {
    if (department == Department::Production) return game.ProducerRate(0);
    return department == Department::Processing ? game.ProcessingRate(0) : game.SellingRate();
}

std::array<bool, Economy::ManagerCount> ManagerOwnership(const SaveState& state) {
    std::array<bool, Economy::ManagerCount> hired{};
    for (int manager = 0; manager < Economy::ManagerCount; ++manager) hired[manager] = state.managers[manager].hired;
    return hired;
}

// Takes the state by value and changes the copy, so the caller's snapshot stays as it was. Boost
// and cooldown start together; the cooldown does not wait for the boost to end.
SaveState WithSpellCast(SaveState state, int manager) {
    state.managers[manager].activeRemaining = Economy::ManagerDefinitions[manager].duration;
    state.managers[manager].cooldownRemaining = Economy::ManagerDefinitions[manager].cooldown;
    return state;
}

// Works for free and paid managers alike, since a gem cost of 0 leaves the balance as it is. The
// roster must be open on the manager's page.
Step HireManager(RuntimeSmoke& run, int manager) {
    const ManagerDefinition& definition = Economy::ManagerDefinitions[manager];
    const Department department = definition.department;
    SaveState expected = Snapshot(run.State());
    expected.gems -= definition.gemCost;
    expected.managers[manager].hired = true;
    // Rate and speed are read before the click, because the check below needs the old pair.
    const double rate = DepartmentRate(run.Game(), department);
    const double speed = run.Game().ManagerSpeed(department);

    co_await Click(run, CardButton(manager));
    Economy& game = run.Game();
    RequireSameState(run, expected, game.State(),
                     fmt::format("Hiring {} spends exactly its gem cost and changes only its persistent ownership.",
                                 definition.name));
    // The rate must grow in step with the speed: a rate of 10 at speed 1 must become 11 at speed
    // 1.1.
    run.Require(RunsAtExpectedSpeed(game, department) &&
                    Near(DepartmentRate(game, department), rate * game.ManagerSpeed(department) / speed),
                fmt::format("{} adds its advertised passive department speed.", definition.name));
    run.Require(!game.CanHireManager(manager) && !game.HireManager(manager),
                "An already hired manager cannot be purchased twice.");
    // The state expected after the first hire must still hold, so a second charge would be seen.
    RequireUnchanged(run, expected, "A repeated manager purchase cannot debit gems or alter any progress.");
}

// The manager must be hired and off cooldown, or the click would start nothing.
Step ActivateManager(RuntimeSmoke& run, int manager) {
    const ManagerDefinition& definition = Economy::ManagerDefinitions[manager];
    const SaveState expected = WithSpellCast(Snapshot(run.State()), manager);
    co_await Click(run, CardButton(manager));
    RequireSameState(
        run, expected, run.State(),
        fmt::format("Activating {} starts its exact timers without spending additional currency.", definition.name));
    // Compares with the strongest running spell of the department, so a weaker one cast later must
    // leave the speed unchanged.
    run.Require(RunsAtExpectedSpeed(run.Game(), definition.department),
                fmt::format("The strongest active spell is applied once for {}'s department.", definition.name));
    run.Require(!IsInteractable(run, CardButton(manager)) && !run.Game().CanActivateManager(manager),
                fmt::format("{} cannot stack its spell during cooldown.", definition.name));
}

// Compares for equality, so a button that shows when it should not fails just like a missing one.
void CheckWorldManagers(RuntimeSmoke& run) {
    const Economy& game = run.Game();
    const auto hired = ManagerOwnership(game.State());
    for (int manager = 0; manager < Economy::ManagerCount; ++manager) {
        // A control belongs on screen only if the shop is open, the manager's room is the active
        // one, the manager is hired and the room's worker is visible.
        const bool shown = game.IsShopOpen() && PixelWorkshop::ManagerRoom(manager) == run.Hud().ActiveRoom() &&
                           hired[manager] && PixelWorkshop::IsManagerVisible(manager, game.CountUnlocked(), hired);
        run.Require(
            HasActiveButton(run, RoomCastButton(manager)) == shown,
            fmt::format("Manager {} has a room cast control exactly when hired in the visible unlocked home room.",
                        manager));
    }
}

Step OpenRoster(RuntimeSmoke& run, int page) {
    co_await OpenPanel(run, "BottomManagersButton");
    co_await GoToManagerPage(run, page);
}

Step HireFreeManagers(RuntimeSmoke& run) {
    co_await OpenRoster(run, 1);
    // Has to be tried before FetchGemsForRoster, while the gold is plentiful but the gems are not
    // there.
    run.Require(!IsInteractable(run, "Manager2Button") && !run.Game().CanHireManager(2),
                "Premium managers require gems even when the shop has abundant gold.");
    co_await CaptureAndWait(run, "managers-premium-locked.png");
    co_await GoToManagerPage(run, 0);
    co_await CaptureAndWait(run, "managers-free.png");
    // The cost is required to be 0 before the hire, so a change in the definitions is reported
    // here and not as a failed purchase.
    for (int manager = 0; manager < FreeManagerCount; ++manager) {
        run.Require(Economy::ManagerDefinitions[manager].gemCost == 0,
                    fmt::format("Manager {} is one of the two free hires.", manager));
        co_await HireManager(run, manager);
    }
    co_await ClosePopup(run);
}

Step CastFromPotionLab(RuntimeSmoke& run) {
    co_await SwitchRoom(run, 0);
    CheckWorldManagers(run);
    co_await CaptureAndWait(run, "manager-room-idle.png");
    for (int manager = 0; manager < FreeManagerCount; ++manager) {
        const std::string button = RoomCastButton(manager);
        // Taken afresh for each manager, since the cast before it has already changed the timers.
        const SaveState expected = WithSpellCast(Snapshot(run.State()), manager);
        co_await Click(run, button);
        RequireSameState(
            run, expected, run.State(),
            fmt::format("Casting {} from the room starts only its advertised timers without spending currency.",
                        Economy::ManagerDefinitions[manager].name));
        // Casting in the room must neither open a popup nor change rooms, and the button must stay
        // visible but dead.
        run.Require(!run.Hud().IsPopupOpen() && run.Hud().ActiveRoom() == 0 && HasActiveButton(run, button) &&
                        !IsInteractable(run, button),
                    "An in-room manager cast keeps the worker and effect visible and prevents repeated activation.");
    }
    co_await CaptureAndWait(run, "manager-room-boost.png");
}

/// Goes from the roster to the boutique for enough preview gems to hire everyone, and back.
Step FetchGemsForRoster(RuntimeSmoke& run) {
    // Adds up the premium managers alone; the free ones are left out because they cost nothing.
    int gemsNeeded = 0;
    for (int manager = FreeManagerCount; manager < Economy::ManagerCount; ++manager) {
        gemsNeeded += Economy::ManagerDefinitions[manager].gemCost;
    }
    co_await OpenRoster(run, 1);
    co_await Click(run, "ManagerGemsButton");
    co_await Click(run, "BoutiqueTab0Button");
    // Buys one bundle at a time until the balance suffices. If 500 are needed and a bundle gives
    // 200, it takes three clicks and leaves 600.
    while (run.State().gems < gemsNeeded) {
        const int gems = run.State().gems;
        co_await Click(run, "GemBundle2Button");
        // A button that can be pressed but pays nothing must end the run, not hang it.
        if (run.State().gems <= gems) throw InvalidOperationException("The preview bundle added no gems.");
    }
    // The way back must land on page 1, where the boutique was entered, and not on the first page.
    co_await Click(run, "BoutiqueManagersButton");
    run.Require(run.Hud().ManagerPage() == 1 && HasActiveButton(run, "Manager2Button"),
                "The manager-to-boutique links return to the same roster page.");
}

Step HireAndCastWholeRoster(RuntimeSmoke& run) {
    co_await GoToManagerPage(run, 0);
    // The casts made in the room may still be cooling down. Waiting for the longer of the two
    // frees both; with 59 and 59 left it ticks 59.
    const double cooldown =
        std::max(run.State().managers[0].cooldownRemaining, run.State().managers[1].cooldownRemaining);
    if (cooldown > 0) run.Game().Tick(cooldown);
    for (int manager = 0; manager < FreeManagerCount; ++manager) co_await ActivateManager(run, manager);

    for (int manager = FreeManagerCount; manager < Economy::ManagerCount; ++manager) {
        // Integer division turns an index into its page, so manager 2 comes out on page 1.
        co_await GoToManagerPage(run, manager / ManagersPerPage);
        run.Require(Economy::ManagerDefinitions[manager].gemCost > 0,
                    fmt::format("Manager {} is a gem-priced optional hire.", manager));
        co_await HireManager(run, manager);
        co_await ActivateManager(run, manager);
        // By now both premium managers up to index 3 have been cast, so the picture shows them
        // active.
        if (manager == 3) co_await CaptureAndWait(run, "managers-premium.png");
    }
    run.Require(run.Game().CountManagers() == 10,
                "All ten managers are hired through their actual visible roster controls.");
    co_await CaptureAndWait(run, "managers-active.png");
    co_await ClosePopup(run);
}

// Expects all managers to have been cast just before. Nothing in this file calls Tick between
// those casts and this point, so one span is taken off each cooldown.
void CheckEverySpellExpires(RuntimeSmoke& run) {
    double seconds = 1;
    // The longest duration plus one second, so a single tick outlasts each of the spells.
    for (const ManagerDefinition& definition : Economy::ManagerDefinitions)
        seconds = std::max(seconds, definition.duration + 1);
    run.Game().Tick(seconds);
    for (int manager = 0; manager < Economy::ManagerCount; ++manager) {
        const Core::ManagerState& timers = run.State().managers[manager];
        // Clipped at 0 for a cooldown shorter than the wait: with 46 seconds passed, 90 leaves 44
        // and 40 leaves 0.
        const double cooldown = std::max(0.0, Economy::ManagerDefinitions[manager].cooldown - seconds);
        run.Require(timers.activeRemaining == 0 && Near(timers.cooldownRemaining, cooldown),
                    fmt::format("Manager {} respects its individual active duration and cooldown.", manager));
    }
    // With no boost left, ExpectedManagerSpeed comes down to the passive sum, which must survive
    // the end of the spells.
    for (const Department department : {Department::Production, Department::Processing, Department::Retail}) {
        run.Require(RunsAtExpectedSpeed(run.Game(), department),
                    fmt::format("Department {} retains its additive passive bonuses after every active spell expires.",
                                static_cast<int>(department)));
    }
}

}  // namespace

// Expects a shop with no gems: the balance must still be 0 after both hires.
Step VerifyFreeManagers(RuntimeSmoke& run) {
    run.Require(run.State().managers.size() == 10 && Economy::ManagerDefinitions.size() == 10,
                "The manager roster contains ten persistent definitions and state records.");
    co_await HireFreeManagers(run);
    co_await CastFromPotionLab(run);

    co_await OpenRoster(run, 0);
    run.Require(run.Game().CountManagers() == FreeManagerCount && run.State().gems == 0,
                "Both free managers can be hired and activated without any gems.");
    co_await CaptureAndWait(run, "managers-free-active.png");
    // Outlasts the boost but not the cooldown: 31 of 90 seconds have gone, which leaves the 59
    // checked below.
    run.Game().Tick(31);
    for (int manager = 0; manager < FreeManagerCount; ++manager) {
        const Core::ManagerState& timers = run.State().managers[manager];
        run.Require(timers.activeRemaining == 0 && Near(timers.cooldownRemaining, 59),
                    fmt::format("Free manager {} spell expires while its cooldown remains.", manager));
    }
    co_await ClosePopup(run);
}

// Run after VerifyFreeManagers, whose two hires it activates again and counts among the ten.
Step VerifyPremiumManagers(RuntimeSmoke& run) {
    co_await FetchGemsForRoster(run);
    co_await HireAndCastWholeRoster(run);
    // The rooms are visited before the spells expire, so the pictures show them active. Rooms that
    // are not available are skipped.
    for (int room = 0; room < VisualRoomCount; ++room) {
        if (!V017ExpectedRoomAvailable(run, room)) continue;
        co_await SwitchRoom(run, room);
        CheckWorldManagers(run);
        co_await CaptureAndWait(run, fmt::format("manager-room-{}-all-active.png", room));
    }
    CheckEverySpellExpires(run);
    // The tick went straight to the game, so the screen is refreshed before the last picture.
    co_await RefreshAndWait(run);
    co_await CaptureAndWait(run, "manager-room-expired.png");
    co_await ClosePopup(run);
}

}  // namespace Quorvel::QA
