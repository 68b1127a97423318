/*
 * Builds the boutique's two tabs, one with gem previews and timed offers and one with cosmetic
 * bundles, and keeps their state current. Bind creates the widgets and stores those that change
 * later; Refresh uses them without checks, so Bind has to come first. Refresh reads prices, timers
 * and permissions from the game and writes only to the widgets. Taps change the game through verbs
 * sent to the app, and a cosmetic bundle asks for confirmation before its verb is sent.
 */
#include "UI/Pages/BoutiquePage.h"

#include <fmt/format.h>

#include "Application/ShopApp.h"
#include "Core/Economy.h"
#include "UI/Shared/HudText.h"

namespace Quorvel::UI {
namespace {

using Core::Economy;

// In the order of the content panels: Bind fills panel 0 with gems and boosts, and panel 1 with
// cosmetics.
constexpr std::array<std::string_view, TabPair::Count> TabTitles{"GEMS & BOOSTS", "COSMETICS"};

// Wording that belongs to the page alone; a bundle's name, price and description come from
// Economy::CosmeticBundles.
struct BundleWords {
    std::string_view emblem;
    std::string_view contents;
};

// Indexed like Economy::CosmeticBundles, so both must keep the same order. If the count grows
// without a new entry here, this still compiles and the new card shows an empty emblem and
// contents.
constexpr std::array<BundleWords, Economy::CosmeticBundleCount> BundleTexts{{
    {"◆", "Crystal Palace theme + chandelier + banner"},
    {"✦", "Starry rug + celestial globe"},
}};

// What a card says in its present state: the button's text and the line beside it.
struct BundleOffer {
    std::string action;
    std::string note;
};

// Ownership is tested first, so an owned bundle reads "Owned" even while the shop is not yet open.
// With a cost of 50 and 30 gems the button still names the price and the note says 20 more are
// needed; whether it can be pressed is decided in RefreshCosmeticCard.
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
    for (int tab = 0; tab < TabPair::Count; ++tab) {
        // Only records the choice; it reaches the screen through tabs_.Refresh. The index is
        // captured by value because the loop has ended by the time of a tap.
        const auto choose = [this, tab] { tabs_.chosen = tab; };
        tabs_.buttons[tab] = ui.Button(root, fmt::format("BoutiqueTab{}Button", tab), TabTitles[tab], choose);
    }
    balance_ = &ui.Label(root, "Boutique balance");
    const auto openManagers = [this] { Hud().OpenPage(Page::Managers); };
    ui.Button(root, "BoutiqueManagersButton", "MANAGERS", openManagers);
    for (int tab = 0; tab < TabPair::Count; ++tab) {
        // The panels must be found before the three calls below, which fill them.
        tabs_.panels[tab] = &ui.Rect(root, fmt::format("Boutique content {}", tab));
    }
    BindGemPreviews(ui, *tabs_.panels[0]);
    BindTimedOffers(ui, *tabs_.panels[0]);
    BindCosmetics(ui, *tabs_.panels[1]);
}

void BoutiquePage::BindGemPreviews(ScreenBinder& ui, UiRect& content) {
    ui.Label(content, "Gem previews title", "GEM PREVIEWS");
    for (int bundle = 0; bundle < std::ssize(gemPreviews_); ++bundle) {
        const auto preview = [this, bundle] { App().Act(Verbs::GemPreview, bundle); };
        // The amount is written once here, while Refresh only switches the button on and off.
        gemPreviews_[bundle] =
            ui.Button(content, fmt::format("GemBundle{}Button", bundle),
                      fmt::format("Preview +{}\ngems", Economy::PreviewGemBundleAmounts[bundle]), preview);
    }
    ui.Label(content, "Preview note",
             "Local test gems only. No real-money charges.\nStore purchases and rewarded ads are not connected.");
}

void BoutiquePage::BindTimedOffers(ScreenBinder& ui, UiRect& content) {
    // Makes a tap handler for a verb. The inner lambda copies the verb, as it runs long after this
    // method has returned.
    const auto send = [this](VerbName verb) { return [this, verb] { App().Act(verb); }; };

    UiRect& reward = ui.Frame(content, "Optional reward");
    ui.Label(reward, "Reward title", "FREE GEM PREVIEW");
    // The amount and the interval are spelled out here, while the button takes its amount from
    // Economy::PreviewRewardGems, so a change to the reward has to touch both.
    ui.Label(reward, "Reward description", "+5 gems every 5 minutes.\nNo ad plays.");
    // Created without text, like the boost and bundle buttons; the first Refresh supplies it.
    previewReward_ = ui.Button(reward, "PreviewRewardButton", "", send(Verbs::RewardPreview));

    UiRect& boost = ui.Frame(content, "Production boost");
    ui.Label(boost, "Boost title", "2× INGREDIENTS");
    boostStatus_ = &ui.Label(boost, "Boost description");
    productionBoost_ = ui.Button(boost, "ProductionBoostButton", "", send(Verbs::ProductionBoost));
}

void BoutiquePage::BindCosmetics(ScreenBinder& ui, UiRect& content) {
    for (int bundle = 0; bundle < Economy::CosmeticBundleCount; ++bundle) BindCosmeticCard(ui, content, bundle);
    // Chosen once, when the page is bound, and not touched by Refresh. Both titles lead to the
    // same OpenDecorate call.
    const char* title = Hud().SceneKind() == ShopScreenKind::Gameplay ? "DECORATE ROOM" : "OPEN SHOP TO DECORATE";
    const auto decorate = [this] { Hud().OpenDecorate(); };
    ui.Button(content, "BoutiqueDecorateButton", title, decorate);
    ui.Label(content, "Cosmetic note",
             "Spend earned or preview gems. No real-money charge.\nClaim orders for more free decorations.");
}

void BoutiquePage::BindCosmeticCard(ScreenBinder& ui, UiRect& content, int bundle) {
    const BundleWords& words = BundleTexts[bundle];
    UiRect& frame = ui.Frame(content, fmt::format("Cosmetic bundle {}", bundle));
    UiRect& tile = ui.Box(frame, "Bundle colour");
    ui.Label(tile, "Bundle emblem", words.emblem);
    ui.Label(frame, "Cosmetic bundle name", Economy::CosmeticBundles[bundle].name);
    ui.Label(frame, "Cosmetic bundle contents", words.contents);

    CosmeticCard& card = cosmetics_[bundle];
    // This first text lasts until RefreshCosmeticCard replaces it with the offer's note.
    card.note = &ui.Label(frame, "Cosmetic bundle note", "Keep forever · looks only");
    const auto confirm = [this, bundle] { ConfirmCosmeticBundle(bundle); };
    card.unlock = ui.Button(frame, fmt::format("CosmeticBundle{}Button", bundle), "", confirm);
}

// Checks before asking, so no dialog opens for a bundle that cannot be bought now. The verb goes
// out only from the dialog's callback, which captures the bundle by value because it runs after
// this method has returned.
void BoutiquePage::ConfirmCosmeticBundle(int bundle) const {
    if (!Hud().Game().CanBuyCosmeticBundle(bundle)) return;
    const Core::CosmeticBundleDefinition& definition = Economy::CosmeticBundles[bundle];
    Hud().Confirm(fmt::format("Unlock {}?", definition.name),
                  fmt::format("{} gems from your balance.\n{}\nApply the items to any room using Decorate.",
                              definition.gemCost, definition.description),
                  [this, bundle] { App().Act(Verbs::CosmeticBundle, bundle); });
}

void BoutiquePage::Refresh(const Economy& game) {
    tabs_.Refresh(Palette());
    // Written after tabs_.Refresh, so these titles stand whatever that call did to the buttons.
    for (int tab = 0; tab < TabPair::Count; ++tab) tabs_.buttons[tab].SetText(TabTitles[tab]);
    balance_->SetText(game.IsShopOpen() ? Number(game.State().gems) + " gems · +1 per claimed order"
                                        : "Finish the tour to use gems.");
    for (int bundle = 0; bundle < std::ssize(gemPreviews_); ++bundle) {
        gemPreviews_[bundle].SetInteractable(game.CanPreviewGemBundle(bundle));
    }
    RefreshTimedOffers(game);
    for (int bundle = 0; bundle < Economy::CosmeticBundleCount; ++bundle) RefreshCosmeticCard(game, bundle);
}

// Text and interactable state come from different sources: the text follows the timers, while the
// game's own checks decide whether a button can be pressed. A button may therefore show its offer
// and still be disabled.
void BoutiquePage::RefreshTimedOffers(const Economy& game) const {
    const double cooldown = game.State().rewardCooldown;
    previewReward_.SetInteractable(game.CanClaimPreviewReward());
    previewReward_.SetText(cooldown > 0 ? "Ready in " + FormatDuration(cooldown)
                                        : fmt::format("Preview +{} gems", Economy::PreviewRewardGems));

    const double remaining = game.State().boostRemaining;
    const bool running = remaining > 0;
    // Shows the time left while a boost runs, and otherwise the full length that a new one would
    // last. The same string serves the button and the status line, which adds "remaining" only in
    // the first case.
    const std::string time = FormatDuration(running ? remaining : Economy::ProductionBoostSeconds);
    productionBoost_.SetInteractable(game.CanBuyProductionBoost());
    productionBoost_.SetText(running ? "Active · " + time
                                     : fmt::format("Boost · {} gems", Economy::ProductionBoostGemCost));
    boostStatus_->SetText(fmt::format("2× gathering · {}{}\nIngredients only; crafting and sales unchanged.", time,
                                      running ? " remaining" : ""));
}

// Reads the offer anew on each refresh, so a purchase or a changed balance shows up without
// binding the card again.
void BoutiquePage::RefreshCosmeticCard(const Economy& game, int bundle) const {
    const CosmeticCard& card = cosmetics_[bundle];
    const BundleOffer offer = OfferOf(game, bundle);
    card.unlock.SetText(offer.action);
    card.unlock.SetInteractable(game.CanBuyCosmeticBundle(bundle));
    card.note->SetText("Cosmetic only · no production advantage\n" + offer.note);
}

// The same in every state, so the game is not consulted.
PageHeading BoutiquePage::Heading(const Economy& /*game*/) const {
    return {"QUORVEL", "LOCAL PREVIEW · No real purchases or ads."};
}

}  // namespace Quorvel::UI
