/*
 * Walks through the boutique as a player would and compares the shop's state after each action.
 * VerifyCommerce opens the panel and runs the steps in a fixed order: refusals with a thin wallet,
 * then the previews that fill it, then the boost and the cosmetic bundles that spend from it.
 * Buttons are clicked for the normal path, while direct calls to the game show that a refusal does
 * not depend on a disabled button. Most comparisons take a snapshot first, so an unexpected change
 * elsewhere in the state is caught as well.
 */
#include "QA/Commerce/CommerceSteps.h"

#include <fmt/core.h>

#include <algorithm>

#include "QA/Driver/Click.h"
#include "QA/Driver/Navigation.h"
#include "QA/Driver/Queries.h"
#include "QA/Harness/StateChecks.h"
#include "QA/Harness/Waits.h"

namespace Quorvel::QA {
namespace {

using Core::Economy;
using Core::SaveState;

std::string CosmeticButton(int bundle) {
    return fmt::format("CosmeticBundle{}Button", bundle);
}

// Both phrases must stand in the same text; two separate labels with one each do not count.
bool IsLabelledAsPreview(const Text* text) {
    return Includes(*text, "LOCAL PREVIEW") && Includes(*text, "No real purchases");
}

// Has to run before any preview gems are added, since it expects one gem for each completed order
// and too few for a boost or a bundle.
Step VerifyThinWallet(RuntimeSmoke& run) {
    run.Require(run.State().gems == run.State().completedOrders && !IsInteractable(run, "ProductionBoostButton"),
                "Each actual claimed order earned one gem, and the initial wallet cannot buy a boost yet.");
    co_await Click(run, "BoutiqueTab1Button");
    const SaveState poor = Snapshot(run.State());
    for (int bundle = 0; bundle < Economy::CosmeticBundleCount; ++bundle) {
        run.Require(
            !IsInteractable(run, CosmeticButton(bundle)) && !run.Game().BuyCosmeticBundle(bundle),
            fmt::format("Unaffordable cosmetic bundle {} is disabled and rejects a direct purchase without spending.",
                        bundle));
    }
    RequireUnchanged(run, poor, "Insufficient gems leave every currency and cosmetic entitlement unchanged.");
}

Step VerifyPreviewGems(RuntimeSmoke& run) {
    co_await Click(run, "BoutiqueTab0Button");
    for (int bundle = 0; bundle < std::ssize(Economy::PreviewGemBundleAmounts); ++bundle) {
        // Read anew for each bundle, so every amount is measured by itself and not as part of a
        // running total.
        const int gems = run.State().gems;
        co_await Click(run, fmt::format("GemBundle{}Button", bundle));
        run.Require(run.State().gems == gems + Economy::PreviewGemBundleAmounts[bundle],
                    fmt::format("Explicit preview bundle {} adds its exact local gem amount.", bundle));
    }
    const int gems = run.State().gems;
    co_await Click(run, "PreviewRewardButton");
    // The cooldown is compared exactly, so none of its 300 seconds may run off between the click
    // and this line.
    run.Require(run.State().gems == gems + 5 && run.State().rewardCooldown == 300 &&
                    !IsInteractable(run, "PreviewRewardButton"),
                "The optional reward preview adds five gems and starts its five-minute cooldown.");
}

Step VerifyProductionBoost(RuntimeSmoke& run) {
    const int gems = run.State().gems;
    // The rates are taken before the click as a baseline. Growth of 1.5 would have to become 3,
    // while crafting and selling keep their values.
    const double growing = run.Game().ProducerRate(0);
    const double crafting = run.Game().ProcessingRate(0);
    const double selling = run.Game().SellingRate();
    co_await Click(run, "ProductionBoostButton");
    Economy& game = run.Game();
    run.Require(game.State().gems == gems - 20 && game.State().boostRemaining == 300 &&
                    Near(game.ProducerRate(0), 2 * growing) && Near(game.ProcessingRate(0), crafting) &&
                    Near(game.SellingRate(), selling) && !IsInteractable(run, "ProductionBoostButton"),
                "The production boost costs twenty gems and doubles ingredient growth alone for five minutes.");

    const SaveState boosted = Snapshot(game.State());
    // The reward is refused because the previous step started its cooldown, so this step relies on
    // running after it.
    run.Require(!game.BuyProductionBoost() && !game.ClaimPreviewReward(),
                "Active boost and reward cooldown reject repeat actions.");
    RequireUnchanged(run, boosted, "Rejected repeat commerce actions preserve the complete state.");
}

/// The shop once the bundle is paid for and owned. No room wears any of it yet.
SaveState WithBundleBought(SaveState state, int bundle) {
    // The state came in by value, so the caller's snapshot stays as it was and can still be
    // compared.
    const Core::CosmeticBundleDefinition& contents = Economy::CosmeticBundles[bundle];
    state.gems -= contents.gemCost;
    state.ownedCosmeticBundles[bundle] = true;
    // A negative theme means that the bundle has none, and the test keeps it from being used as an
    // index.
    if (contents.theme >= 0) state.ownedThemes[contents.theme] = true;
    for (const int decor : contents.decorIds) state.ownedDecor[decor] = true;
    return state;
}

// Goes through the dialog twice, first to cancel and then to confirm. One snapshot serves the
// first two comparisons, so neither opening nor cancelling may leave a trace.
Step VerifyCosmeticPurchase(RuntimeSmoke& run, int bundle) {
    const SaveState before = Snapshot(run.State());
    co_await Click(run, CosmeticButton(bundle));
    RequireUnchanged(run, before,
                     fmt::format("Reviewing cosmetic bundle {} does not charge or grant anything.", bundle));
    co_await Click(run, "CancelActionButton");
    RequireUnchanged(run, before, fmt::format("Canceling cosmetic bundle {} preserves the entire shop.", bundle));

    // Worked out from the catalog and the old state, so the comparison also fails if the purchase
    // changes a room or anything else beyond the bundle.
    const SaveState expected = WithBundleBought(before, bundle);
    co_await Click(run, CosmeticButton(bundle));
    co_await Click(run, "ConfirmActionButton");
    RequireSameState(run, expected, run.State(),
                     fmt::format("Confirmed cosmetic bundle {} debits its exact gems and grants only its catalog "
                                 "contents without auto-equipping.",
                                 bundle));
    run.Require(!run.Game().BuyCosmeticBundle(bundle) && !run.Game().CanBuyCosmeticBundle(bundle),
                fmt::format("Owned bundle {} cannot be purchased twice.", bundle));
    // Compared with the expected state and not a new snapshot, which ties the refused repeat to
    // the result of the single purchase.
    RequireUnchanged(run, expected, "The duplicate cosmetic purchase cannot debit the wallet again.");
}

}  // namespace

Step VerifyCommerce(RuntimeSmoke& run) {
    co_await OpenPanel(run, "BoutiqueButton");
    co_await Click(run, "BoutiqueTab0Button");
    run.Require(std::ranges::any_of(run.Scene().FindAll<Text>(), IsLabelledAsPreview),
                "The boutique explicitly labels local preview with no real purchases or advertisements.");
    co_await VerifyThinWallet(run);
    co_await VerifyPreviewGems(run);
    co_await VerifyProductionBoost(run);
    co_await CaptureAndWait(run, "boutique-preview.png");

    co_await Click(run, "BoutiqueTab1Button");
    for (int bundle = 0; bundle < Economy::CosmeticBundleCount; ++bundle) co_await VerifyCosmeticPurchase(run, bundle);
    co_await CaptureAndWait(run, "boutique-cosmetics.png");
    // Comes last so that the saved state holds the purchases and timers made by the steps above.
    RequireJsonRestore(run,
                       "Wallet, bundle ownership, room customization, active timers and complete valued inventory "
                       "survive a JSON restore.");
    co_await ClosePopup(run);
}

}  // namespace Quorvel::QA
