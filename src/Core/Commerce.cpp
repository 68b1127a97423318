/*
 * Handles what gems buy and where they come from: previewed gem bundles, a timed reward, the
 * production boost and the cosmetic bundles. Every action runs its matching check first and
 * touches the state only once that passes. Themes have no purchase path of their own, as a theme
 * is mapped to the bundle that holds it. `InitializeCommerce` brings a loaded record into the
 * ranges these methods expect.
 */
#include "Core/Bounds.h"
#include "Core/Economy.h"

namespace Quorvel::Core {
namespace {

constexpr double ProductionBoostSpeed = 2;

// Gems grow through `Add` like any other count.
static_assert(Catalogue::MaxGems == CounterLimit);

/// The cosmetic bundle that holds a theme; -1 for a theme that is earned instead.
int BundleWithTheme(int theme) {
    for (int bundle = 0; bundle < Catalogue::CosmeticBundleCount; ++bundle) {
        // Bundles without a theme carry -1, so without the `theme >= 0` test a request for theme
        // -1 would match one of them.
        if (theme >= 0 && Catalogue::CosmeticBundles[bundle].theme == theme) return bundle;
    }
    return -1;
}

}  // namespace

bool Economy::CanPreviewGemBundle(int bundle) const {
    // The index is tested before it reads the amounts. Room is measured by subtraction, so a grant
    // never passes `MaxGems`: for the bundle of 300, a balance of 999,999,700 is the highest
    // accepted.
    return IsShopOpen() && bundle >= 0 && bundle < std::ssize(PreviewGemBundleAmounts) &&
           state_->gems <= MaxGems - PreviewGemBundleAmounts[bundle];
}

bool Economy::PreviewGemBundle(int bundle) {
    if (!CanPreviewGemBundle(bundle)) return false;
    state_->gems += PreviewGemBundleAmounts[bundle];
    return true;
}

bool Economy::CanClaimPreviewReward() const {
    return IsShopOpen() && !IsRunning(state_->rewardCooldown) && state_->gems <= MaxGems - PreviewRewardGems;
}

bool Economy::ClaimPreviewReward() {
    if (!CanClaimPreviewReward()) return false;
    state_->gems += PreviewRewardGems;
    state_->rewardCooldown = PreviewRewardCooldownSeconds;
    return true;
}

bool Economy::CanBuyProductionBoost() const {
    // A running boost refuses another, so a purchase starts a fresh timer and never extends one.
    return IsShopOpen() && state_->gems >= ProductionBoostGemCost && !IsRunning(state_->boostRemaining);
}

bool Economy::BuyProductionBoost() {
    if (!CanBuyProductionBoost()) return false;
    state_->gems -= ProductionBoostGemCost;
    state_->boostRemaining = ProductionBoostSeconds;
    return true;
}

double Economy::ProductionBoostMultiplier() const {
    return IsRunning(state_->boostRemaining) ? ProductionBoostSpeed : 1;
}

bool Economy::OwnsCosmeticBundle(int bundle) const {
    return ValidCosmeticBundle(bundle) && state_->ownedCosmeticBundles[bundle];
}

bool Economy::CanBuyCosmeticBundle(int bundle) const {
    return IsShopOpen() && ValidCosmeticBundle(bundle) && !OwnsCosmeticBundle(bundle) &&
           state_->gems >= CosmeticBundles[bundle].gemCost;
}

bool Economy::BuyCosmeticBundle(int bundle) {
    if (!CanBuyCosmeticBundle(bundle)) return false;
    state_->gems -= CosmeticBundles[bundle].gemCost;
    GrantCosmeticBundle(bundle);
    return true;
}

void Economy::GrantCosmeticBundle(int bundle) {
    // Checks neither the index nor the sizes of the owned lists, so callers pass a valid bundle
    // and resize the lists first. Granting twice does no harm.
    const CosmeticBundleDefinition& definition = CosmeticBundles[bundle];
    state_->ownedCosmeticBundles[bundle] = true;
    if (definition.theme >= 0) state_->ownedThemes[definition.theme] = true;
    for (const int decor : definition.decorIds) state_->ownedDecor[decor] = true;
}

bool Economy::CanUnlockTheme(int theme) const {
    // An earned or invalid theme maps to -1, which `ValidCosmeticBundle` refuses.
    return CanBuyCosmeticBundle(BundleWithTheme(theme));
}

bool Economy::UnlockTheme(int theme) {
    return BuyCosmeticBundle(BundleWithTheme(theme));
}

void Economy::InitializeCommerce() {
    SaveState& state = *state_;
    state.gems = BoundCount(state.gems);
    state.ownedThemes.resize(ThemeCount);
    // Theme 0 is granted before the active theme is checked, so the fallback is itself owned.
    state.ownedThemes[0] = true;
    if (!OwnsTheme(state.activeTheme)) state.activeTheme = 0;
    state.boostRemaining = Clamp(state.boostRemaining, 0, ProductionBoostSeconds);
    state.rewardCooldown = Clamp(state.rewardCooldown, 0, PreviewRewardCooldownSeconds);
}

}  // namespace Quorvel::Core
