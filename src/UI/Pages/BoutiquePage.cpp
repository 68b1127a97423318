#include "UI/Pages/BoutiquePage.h"

#include <fmt/format.h>

#include "Application/ShopApp.h"
#include "Core/Economy.h"
#include "UI/Shared/HudText.h"

namespace Quorvel::UI {
namespace {

using Core::Economy;

constexpr std::array<std::string_view, TabPair::Count> TabTitles{"GEMS & BOOSTS", "COSMETICS"};

struct BundleLook {
    Color colour;
    std::string_view emblem;
    std::string_view contents;
};

constexpr std::array<BundleLook, Economy::CosmeticBundleCount> BundleLooks{{
    {Color::Hex(0x77CEDB), "◆", "Crystal Palace theme + chandelier + banner"},
    {Color::Hex(0x7772AD), "✦", "Starry rug + celestial globe"},
}};

struct BundleOffer {
    std::string action;
    std::string note;
};

BundleOffer OfferOf(const Economy& game, int bundle) {
    if (game.OwnsCosmeticBundle(bundle)) return {"Owned", "In your permanent collection"};
    if (!game.IsShopOpen()) return {"Finish the tour", "Finish the opening tour to unlock."};
    const int cost = Economy::CosmeticBundles[bundle].gemCost;
    const auto missing = cost - game.State().gems;
    return {fmt::format("Unlock · {} gems", cost), missing > 0
                                                       ? fmt::format("Need {} more gems", missing)
                                                       : fmt::format("{} gems · confirm before unlocking", cost)};
}

}  // namespace

void BoutiquePage::Bind(ScreenBinder& ui, UiRect& root) {
    const ShopUiPalette& palette = Palette();
    for (int tab = 0; tab < TabPair::Count; ++tab) {
        const auto choose = [this, tab] { tabs_.chosen = tab; };
        tabs_.buttons[tab] = ui.Button(root, fmt::format("BoutiqueTab{}Button", tab), TabTitles[tab],
                                       {296 * static_cast<float>(tab), 0, 288, 40}, palette.raised, choose, 14);
    }
    balance_ = &ui.Label(root, "Boutique balance", "", {0, 56, 440, 24}, 16, palette.paper);
    const auto openManagers = [this] { Hud().OpenManagers(); };
    ui.Button(root, "BoutiqueManagersButton", "MANAGERS", {456, 48, 128, 40}, palette.raised, openManagers, 13);
    for (int tab = 0; tab < TabPair::Count; ++tab) {
        tabs_.panels[tab] = &ui.Rect(root, fmt::format("Boutique content {}", tab), {0, 96, 584, 450});
    }
    BindGemPreviews(ui, *tabs_.panels[0]);
    BindTimedOffers(ui, *tabs_.panels[0]);
    BindCosmetics(ui, *tabs_.panels[1]);
}

void BoutiquePage::BindGemPreviews(ScreenBinder& ui, UiRect& content) {
    const ShopUiPalette& palette = Palette();
    ui.Label(content, "Gem previews title", "GEM PREVIEWS", {0, 0, 584, 28}, 21, palette.lilac, Typeface::Display);
    for (int bundle = 0; bundle < std::ssize(gemPreviews_); ++bundle) {
        const auto preview = [this, bundle] { App().Act("gem-preview", bundle); };
        gemPreviews_[bundle] = ui.Button(content, fmt::format("GemBundle{}Button", bundle),
                                         fmt::format("Preview +{}\ngems", Economy::PreviewGemBundleAmounts[bundle]),
                                         {200 * static_cast<float>(bundle), 36, 184, 88}, palette.lilac, preview, 15);
    }
    ui.Label(content, "Preview note",
             "Local test gems only. No real-money charges.\nStore purchases and rewarded ads are not connected.",
             {0, 400, 584, 44}, 14, palette.muted);
}

void BoutiquePage::BindTimedOffers(ScreenBinder& ui, UiRect& content) {
    constexpr Area Title{16, 16, 360, 28}, Description{16, 56, 376, 48}, Action{400, 36, 168, 48};
    const ShopUiPalette& palette = Palette();
    const auto send = [this](const char* verb) { return [this, verb] { App().Act(verb); }; };

    UiRect& reward = ui.Frame(content, "Optional reward", {0, 136, 584, 120}, palette.raised);
    ui.Label(reward, "Reward title", "FREE GEM PREVIEW", Title, 20, palette.gold, Typeface::Display);
    ui.Label(reward, "Reward description", "+5 gems every 5 minutes.\nNo ad plays.", Description, 15, palette.paper);
    previewReward_ = ui.Button(reward, "PreviewRewardButton", "", Action, palette.gold, send("reward-preview"), 14);

    UiRect& boost = ui.Frame(content, "Production boost", {0, 268, 584, 120}, palette.raised);
    ui.Label(boost, "Boost title", "2× INGREDIENTS", Title, 20, palette.mint, Typeface::Display);
    boostStatus_ = &ui.Label(boost, "Boost description", "", Description, 15, palette.paper);
    productionBoost_ =
        ui.Button(boost, "ProductionBoostButton", "", Action, palette.mint, send("production-boost"), 14);
}

void BoutiquePage::BindCosmetics(ScreenBinder& ui, UiRect& content) {
    for (int bundle = 0; bundle < Economy::CosmeticBundleCount; ++bundle) BindCosmeticCard(ui, content, bundle);
    const char* title = Hud().SceneKind() == ShopScreenKind::Gameplay ? "DECORATE ROOM" : "OPEN SHOP TO DECORATE";
    const auto decorate = [this] { Hud().OpenDecorate(); };
    ui.Button(content, "BoutiqueDecorateButton", title, {0, 340, 584, 48}, Palette().mint, decorate, 13);
    ui.Label(content, "Cosmetic note",
             "Spend earned or preview gems. No real-money charge.\nClaim orders for more free decorations.",
             {0, 400, 584, 44}, 14, Palette().muted);
}

void BoutiquePage::BindCosmeticCard(ScreenBinder& ui, UiRect& content, int bundle) {
    const ShopUiPalette& palette = Palette();
    const BundleLook& look = BundleLooks[bundle];
    UiRect& frame = ui.Frame(content, fmt::format("Cosmetic bundle {}", bundle),
                             {0, 168 * static_cast<float>(bundle), 584, 160}, palette.raised);
    UiRect& tile = ui.Box(frame, "Bundle colour", {16, 16, 64, 64}, look.colour);
    ui.Label(tile, "Bundle emblem", look.emblem, {0, 0, 64, 64}, 31, palette.paper, Typeface::Display,
             TextAlign::MiddleCenter);
    ui.Label(frame, "Cosmetic bundle name", Economy::CosmeticBundles[bundle].name, {96, 16, 472, 32}, 23, palette.paper,
             Typeface::Display);
    ui.Label(frame, "Cosmetic bundle contents", look.contents, {96, 56, 472, 24}, 15, palette.paper);

    CosmeticCard& card = cosmetics_[bundle];
    card.note =
        &ui.Label(frame, "Cosmetic bundle note", "Keep forever · looks only", {16, 100, 360, 40}, 13, palette.muted);
    const auto confirm = [this, bundle] { ConfirmCosmeticBundle(bundle); };
    card.unlock = ui.Button(frame, fmt::format("CosmeticBundle{}Button", bundle), "", {392, 96, 176, 48}, palette.lilac,
                            confirm, 13);
}

void BoutiquePage::ConfirmCosmeticBundle(int bundle) const {
    if (!Hud().Game().CanBuyCosmeticBundle(bundle)) return;
    const Core::CosmeticBundleDefinition& definition = Economy::CosmeticBundles[bundle];
    Hud().Confirm(fmt::format("Unlock {}?", definition.name),
                  fmt::format("{} gems from your balance.\n{}\nApply the items to any room using Decorate.",
                              definition.gemCost, definition.description),
                  [this, bundle] { App().Act("cosmetic-bundle", bundle); });
}

void BoutiquePage::Refresh(const Economy& game) {
    tabs_.Refresh(Palette());
    for (int tab = 0; tab < TabPair::Count; ++tab) tabs_.buttons[tab].SetText(TabTitles[tab]);
    balance_->SetText(game.IsShopOpen() ? Number(game.State().gems) + " gems · +1 per claimed order"
                                        : "Finish the tour to use gems.");
    for (int bundle = 0; bundle < std::ssize(gemPreviews_); ++bundle) {
        gemPreviews_[bundle].SetInteractable(game.CanPreviewGemBundle(bundle));
    }
    RefreshTimedOffers(game);
    for (int bundle = 0; bundle < Economy::CosmeticBundleCount; ++bundle) RefreshCosmeticCard(game, bundle);
}

void BoutiquePage::RefreshTimedOffers(const Economy& game) const {
    const double cooldown = game.State().rewardCooldown;
    previewReward_.SetInteractable(game.CanClaimPreviewReward());
    previewReward_.SetText(cooldown > 0 ? "Ready in " + FormatDuration(cooldown)
                                        : fmt::format("Preview +{} gems", Economy::PreviewRewardGems));

    const double remaining = game.State().boostRemaining;
    const bool running = remaining > 0;
    const std::string time = FormatDuration(running ? remaining : Economy::ProductionBoostSeconds);
    productionBoost_.SetInteractable(game.CanBuyProductionBoost());
    productionBoost_.SetText(running ? "Active · " + time
                                     : fmt::format("Boost · {} gems", Economy::ProductionBoostGemCost));
    boostStatus_->SetText(fmt::format("2× gathering · {}{}\nIngredients only; crafting and sales unchanged.", time,
                                      running ? " remaining" : ""));
}

void BoutiquePage::RefreshCosmeticCard(const Economy& game, int bundle) const {
    const CosmeticCard& card = cosmetics_[bundle];
    const BundleOffer offer = OfferOf(game, bundle);
    card.unlock.SetText(offer.action);
    card.unlock.SetInteractable(game.CanBuyCosmeticBundle(bundle));
    card.note->SetText("Cosmetic only · no production advantage\n" + offer.note);
}

PageHeading BoutiquePage::Heading(const Economy& /*game*/) const {
    return {"QUORVEL", "LOCAL PREVIEW · No real purchases or ads."};
}

}  // namespace Quorvel::UI
