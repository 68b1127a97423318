/*
 * Checks that ingredient and crafting upgrades stop at level 300 and the sales counter at 500, and
 * that each hundredth counter level brings its perk. Levels are written just below a limit and the
 * last one is bought through the real button. The state then goes through a reload, and a separate
 * renderer compares pictures of the counter. The reload check relies on the purchases made before
 * it, so it has to follow them.
 */
#include "QA/Stations/LevelCaps.h"

#include <fmt/core.h>

#include <array>

#include "Presentation/PixelWorkshop.h"
#include "QA/Driver/Click.h"
#include "QA/Driver/Navigation.h"
#include "QA/Driver/Queries.h"
#include "QA/Harness/ShopTables.h"
#include "QA/Harness/StateChecks.h"
#include "QA/Harness/Waits.h"
#include "QA/Rendering/Pixels.h"
#include "UI/Layout/ShopVuruvovGlassLayout.h"

namespace Quorvel::QA {
namespace {

using Core::Economy;
using Presentation::PixelWorkshop;

// Kept in ascending order: the last entry serves as the counter's cap, and the rune check compares
// each entry with the one before.
constexpr std::array CounterMilestones{100, 200, 300, 400, 500};
// Only changes inside this part of the shop picture count as rune art.
constexpr Rect RuneRegion{249, 276, 216, 19};

// So large that an empty quote points to the level cap and not to a lack of money.
constexpr double EndlessGold = 1e15;

// Leaves the popup open, because IsCapped looks at the upgrade button of the station on show.
Step BuyOneLevel(RuntimeSmoke& run, int station) {
    co_await OpenStation(run, station);
    co_await Click(run, "Bulk0Button");
    co_await Click(run, "UpgradeButton");
}

// Asks both the quote and the button, so a model that stops at the cap under a button that still
// works does not pass.
bool IsCapped(const RuntimeSmoke& run, const Core::UpgradeQuote& quote) {
    return quote.count == 0 && !IsInteractable(run, "UpgradeButton");
}

Step VerifyProductionCaps(RuntimeSmoke& run) {
    run.State().gold = EndlessGold;
    // One level short of the cap, so a single click must land on 300 and the next quote must be
    // empty.
    run.State().recipes[0].level = 299;
    co_await BuyOneLevel(run, 0);
    run.Require(
        run.State().recipes[0].level == 300 && IsCapped(run, run.Game().QuoteProducer(0, Economy::AllAffordable)),
        "Ingredient upgrades reach 300 through the real button and stop at 300.");
    co_await CaptureAndWait(run, "v017-production-level-300.png");

    // Refilled because the ingredient purchase has spent from it.
    run.State().gold = EndlessGold;
    run.State().roomProcessors[0].level = 299;
    co_await BuyOneLevel(run, 6);
    run.Require(run.State().roomProcessors[0].level == 300 &&
                    IsCapped(run, run.Game().QuoteRoomProcessor(0, Economy::AllAffordable)),
                "Crafting upgrades reach 300 through their own button and stop at 300.");
}

// Compares stock, shipments, crafting and orders only. Gold and the counter level are left out
// because the purchase itself changes them, so just the counter's cargo is compared and not the
// whole counter.
bool KeepsItsPrices(const Core::SaveState& before, const Core::SaveState& after) {
    return !Difference(before.readyLots, after.readyLots, "readyLots") &&
           !Difference(before.shopLots, after.shopLots, "shopLots") &&
           !Difference(before.counter.cargo, after.counter.cargo, "counterCargo") &&
           !Difference(before.deliveries, after.deliveries, "deliveries") &&
           !Difference(before.roomProcessors, after.roomProcessors, "crafting") &&
           !Difference(before.orders, after.orders, "orders");
}

bool ShowsNextMilestone(const RuntimeSmoke& run, const Text& title, int level) {
    // Handled first because the last milestone has no successor to name or to compare batch sizes
    // with.
    if (level == CounterMilestones.back())
        return title.GetText() == "All milestones reached" && VisibleTextIncludes(run, "All 5 counter perks unlocked");
    const int next = Economy::NextCounterMilestone(level);
    return Includes(title, std::to_string(next)) &&
           VisibleTextIncludes(
               run, fmt::format("Batch {} → {}", Economy::CounterBatchSize(level), Economy::CounterBatchSize(next)));
}

void CheckCounterDrawer(RuntimeSmoke& run, int level) {
    // The glass layout is dereferenced only in this branch, where it is the layout in use.
    if (UsesVuruvovGlassLayout(run)) {
        run.Require(
            ShowsNextMilestone(run, *run.Hud().GlassLayout()->stationMilestoneTitle, level),
            fmt::format("The compact counter drawer shows the actual next batch milestone, or the completed cap "
                        "at {}.",
                        level));
    } else {
        run.Require(VisibleTextIncludes(run, run.Game().CounterPerkDescription()),
                    fmt::format("The counter drawer shows the earned capacity and value perks at {}.", level));
    }
}

Step BuyCounterMilestone(RuntimeSmoke& run, int level) {
    run.State().gold = EndlessGold;
    run.State().counter.level = level - 1;
    // Read after the level is lowered, so the gain measured is that of this one level, such as 199
    // to 200.
    const double value = run.Game().CraftedValue(0);
    const auto before = Snapshot(run.State());
    co_await BuyOneLevel(run, CounterStation);

    // Dividing by 100 gives the perks earned so far: level 300 must report 3.
    run.Require(run.State().counter.level == level && run.Game().CounterPerkCount() == level / 100 &&
                    Economy::CounterBatchSize(level) > Economy::CounterBatchSize(level - 1) &&
                    run.Game().CraftedValue(0) > value,
                fmt::format("Counter milestone {} grants both real retail capacity and increased value for newly "
                            "crafted stock.",
                            level));
    run.Require(
        KeepsItsPrices(before, run.State()),
        fmt::format("Counter milestone {} leaves issued order quotes and existing priced stock unchanged.", level));
    CheckCounterDrawer(run, level);
    co_await CaptureAndWait(run, fmt::format("v017-counter-level-{}.png", level));
    co_await ClosePopup(run);
}

// Works on a separate economy built from the saved state. It expects 500, 300 and 300, so all the
// cap purchases must already have been made.
void CheckCapsSurviveReload(RuntimeSmoke& run) {
    const Economy reloaded = Reloaded(run.State());
    const Core::SaveState& state = reloaded.State();
    run.Require(state.counter.level == 500 && state.recipes[0].level == 300 && state.roomProcessors[0].level == 300,
                "A save reload retains the new maximums without truncating them to the old level-100 limit.");
}

void CheckRuneArt(RuntimeSmoke& run) {
    PixelWorkshop renderer = NewRenderer(run);
    const auto shopAt = [&](int counterLevel) {
        renderer.SetCounterLevel(counterLevel);
        return RenderStyle(renderer, ShopRoom);
    };
    // Starts at 99, just below the first milestone. Each picture is then compared with the
    // previous milestone's, so every step must add art of its own.
    auto previous = shopAt(99);
    for (const int level : CounterMilestones) {
        auto next = shopAt(level);
        run.Require(V017ChangedInside(previous, next, RuneRegion) > 5,
                    fmt::format("Counter milestone {} adds visible rune art to the actual shop counter.", level));
        previous = std::move(next);
    }
    run.SavePicture(*renderer.Texture(), "v017-counter-five-runes-art.png");
}

}  // namespace

// The milestones are bought in order and end at 500, the level that the rejection check and the
// reload both rely on.
Step V017VerifyLevelCaps(RuntimeSmoke& run) {
    co_await VerifyProductionCaps(run);
    for (const int level : CounterMilestones) co_await BuyCounterMilestone(run, level);
    co_await OpenStation(run, CounterStation);
    run.Require(IsCapped(run, run.Game().QuoteCounter(Economy::AllAffordable)),
                "The level-500 sales counter rejects all further upgrade purchases.");
    co_await ClosePopup(run);
    CheckCapsSurviveReload(run);
    CheckRuneArt(run);
}

}  // namespace Quorvel::QA
