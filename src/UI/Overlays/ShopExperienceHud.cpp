/*
 * Draws the next-goal button, the product icons with their discovery bars, and the receipt for
 * time away from the current game state. Initialize binds the session and the HUD once; until then
 * RefreshPresentation finds no game and leaves the widgets alone. A refresh runs through the goal,
 * the rows and then the receipt, whose visibility ModalOpen reports back to the other methods.
 * Collecting acknowledges the summary with the app first, and only on success hides the receipt,
 * plays the coins and refreshes the HUD.
 */
#include "UI/Overlays/ShopExperienceHud.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>

#include "Application/ShopApp.h"
#include "Core/Economy.h"
#include "Engine/Scene/SceneOwner.h"
#include "UI/Layout/ShopPopupLayout.h"
#include "UI/Overlays/ShopFeedbackOverlay.h"
#include "UI/Shared/HudHost.h"
#include "UI/Shared/HudText.h"

namespace Quorvel::UI {

namespace {

/// The room left around the receipt, both sides together.
constexpr float ReceiptMargin = 64;

// Labels may be unbound, so a null one is skipped here instead of at each call.
void Write(Text* label, std::string_view text) {
    if (label) label->SetText(text);
}

std::string ReceiptDetails(const Core::OfflineSummary& summary) {
    std::string details = fmt::format("{} sold · {} crafted\n{} materials gathered", Number(summary.GoodsSold()),
                                      Number(summary.GoodsCrafted()), Number(summary.GoodsProduced()));
    // Research is named only when some was earned, so the line never ends in "+0 research".
    if (summary.EssenceEarned() > 0) details += fmt::format(" · +{} research", summary.EssenceEarned());
    return details;
}

/// A session whose save could not be opened writes nothing, and says so in place of the earnings being saved.
std::string ReceiptStatus(const Core::OfflineSummary& summary, bool withResearch, bool savesNothing) {
    // The sentence comes second after the cap notice and first otherwise: "8h cap per absence.
    // Earnings already saved." against "Earnings already saved. Collect to continue."
    const std::string_view sentence =
        savesNothing ? "Nothing is saved, as your save could not be opened." : "Earnings already saved.";
    const std::string saved = summary.Capped() ? fmt::format("8h cap per absence. {}", sentence)
                                               : fmt::format("{} Collect to continue.", sentence);
    if (!withResearch || summary.EssenceEarned() <= 0) return saved;
    return fmt::format("+{} research earned. {}", summary.EssenceEarned(), saved);
}

}  // namespace

void ShopExperienceHud::Initialize(ShopApp& owner, HudHost& view) {
    // A second pass would subscribe both buttons again, and would read the panel's geometry after
    // FitReceipt had changed it.
    if (initialized_) return;
    initialized_ = true;
    app_ = owner;
    hud_ = view;
    // FitReceipt works from this copy on each refresh, so scaling and shifting never build on an
    // earlier result.
    if (offlinePanel) authoredReceipt_ = offlinePanel->Geometry();
    if (nextGoalButton) listeners_.push_back(nextGoalButton->Subscribe([this] { OpenNextGoal(); }));
    if (collectOfflineButton) listeners_.push_back(collectOfflineButton->Subscribe([this] { CollectOffline(); }));
    if (offlineOverlay) offlineOverlay->SetActive(false);
}

void ShopExperienceHud::RefreshPresentation() {
    const auto game = app_ && hud_ ? app_->SharedGame() : nullptr;
    if (!game) return;
    if (nextGoalButton) RefreshNextGoal(*game);
    RefreshRows(*game);
    if (offlineOverlay) RefreshReceipt(*game);
}

// Checks the state again at the click, because the button's interactable flag is only as recent as
// the last refresh.
void ShopExperienceHud::OpenNextGoal() {
    if (app_ && hud_ && !app_->IsTransitioning() && !ModalOpen()) hud_->OpenRecommendedGoal(app_->NextGoal());
}

void ShopExperienceHud::CollectOffline() {
    if (!app_ || app_->IsTransitioning()) return;
    const auto summary = app_->PendingOfflineSummary();
    if (!summary) return;

    // On failure the flag is set before the refresh, since WriteReceipt reads it to choose the
    // error line. The overlay is still active then, so RefreshReceipt does not reset the flag.
    collectFailed_ = !app_->AcknowledgeOfflineSummary();
    if (collectFailed_) {
        RefreshPresentation();
        return;
    }
    if (offlineOverlay) offlineOverlay->SetActive(false);
    // Only flies the coins; PlayReward changes no balance.
    if (auto* feedback = Object().Find<ShopFeedbackOverlay>()) feedback->PlayReward(summary->GoldEarned());
    if (hud_) hud_->Refresh();
}

// Rounds down to whole minutes and picks the largest fitting unit: 3599 gives "59m", 3600 gives
// "1h 0m". Below a minute it shows at least one second, so 0.4 and negative values both read "1s".
std::string ShopExperienceHud::Duration(double seconds) {
    const double minutes = std::max(0.0, std::floor(seconds / 60));
    if (minutes >= 60) return fmt::format("{:.0f}h {:.0f}m", std::floor(minutes / 60), std::fmod(minutes, 60));
    if (minutes >= 1) return fmt::format("{:.0f}m", minutes);
    return fmt::format("{:.0f}s", std::max(1.0, std::floor(seconds)));
}

void ShopExperienceHud::RefreshNextGoal(const Core::Economy& game) {
    const Runtime::NextGoalRecommendation goal = app_->NextGoal();
    // Screens and transitions that would lie over the button. It is hidden for these, but merely
    // disabled while the receipt is open.
    const bool covered = hud_->IsShowing(Layer::StationCard) || hud_->IsShowing(Layer::RoomPicker) ||
                         hud_->IsShowing(Layer::MainMenu) || hud_->IsShowing(Layer::Creator) ||
                         hud_->IsShowing(Layer::Map) || hud_->IsPopupOpen() || hud_->IsRoomTransitioning() ||
                         app_->IsSplashShowing();
    nextGoalButton->Object().SetActive(goal.Kind != Runtime::NextGoalKind::Specialization && !covered &&
                                       game.IsShopOpen());
    Write(nextGoalTitle, goal.Title);
    Write(nextGoalDetail, goal.Requirement);
    if (const UiRect* track = nextGoalFill ? nextGoalFill->Object().ParentRect() : nullptr) {
        // A track 200 wide at a progress of 0.25 gives a fill 50 wide.
        nextGoalFill->Object().SetWidth(track->Size().x * static_cast<float>(goal.Progress));
    }
    nextGoalButton->SetInteractable(!app_->IsTransitioning() && !ModalOpen());
}

void ShopExperienceHud::RefreshRows(const Core::Economy& game) {
    const Core::SaveState& state = game.State();
    // Bounded by both the slots on the page and the orders in the save, so a shorter list leaves
    // the remaining icons as they were.
    for (int slot = 0; slot < RowCount && slot < std::ssize(state.orders); ++slot) {
        ShowProduct(orderIcons[slot], game.RoomForRecipe(state.orders[slot].recipe));
    }
    for (int room = 0; room < RowCount; ++room) {
        // Set before the bar is checked, so a room without a bound bar still gets its icon.
        ShowProduct(recipeIcons[room], room);
        if (!recipeProgressFills[room] || !recipeProgressTracks[room]) continue;
        // At least 1, as it is the divisor below. With 3 completed orders and a target of 12 the
        // bar is a quarter full; an unlocked recipe fills it whatever the count.
        const auto target = static_cast<float>(std::max(1, game.RareDiscoveryTarget(room)));
        const float progress =
            game.IsRareRecipeUnlocked(room) ? 1 : Clamp01(static_cast<float>(state.completedOrders) / target);
        recipeProgressFills[room]->SetWidth(recipeProgressTracks[room]->Size().x * progress);
    }
}

void ShopExperienceHud::ShowProduct(Image* icon, int room) const {
    if (!icon || room < 0 || room >= RowCount || !productIcons[room]) return;
    icon->SetSprite(productIcons[room]);
    // The icon must not catch taps meant for what lies beneath it.
    icon->SetRaycastTarget(false);
}

void ShopExperienceHud::RefreshReceipt(const Core::Economy& game) {
    const auto summary = app_->PendingOfflineSummary();
    if (!summary || app_->IsSplashShowing() || !game.IsShopOpen()) {
        offlineOverlay->SetActive(false);
        return;
    }
    // A closed receipt is about to open afresh, so an old failure is forgotten. While it stays
    // open, the error line survives repeated refreshes.
    if (!ModalOpen()) collectFailed_ = false;
    offlineOverlay->SetActive(true);
    WriteReceipt(*summary);
    if (collectOfflineButton) collectOfflineButton->SetInteractable(!app_->IsTransitioning());
    if (offlinePanel) FitReceipt();
    if (hud_->UsesVuruvovGlassLayout()) ExtendInputShield();
}

void ShopExperienceHud::WriteReceipt(const Core::OfflineSummary& summary) {
    // Without all three counters the gold label has to name its own unit, and ReceiptStatus leaves
    // the research out.
    const bool split = offlineSold && offlineCrafted && offlineGathered;
    Write(offlineDuration, "Your shop worked for " + Duration(summary.SimulatedSeconds()));
    Write(offlineGold, "+" + Number(summary.GoldEarned()) + (split ? "" : " gold"));
    if (split) {
        offlineSold->SetText(Number(summary.GoodsSold()));
        offlineCrafted->SetText(Number(summary.GoodsCrafted()));
        offlineGathered->SetText(Number(summary.GoodsProduced()));
    }
    Write(offlineDetails, ReceiptDetails(summary));
    Write(offlineStatus, collectFailed_ ? "Couldn't save. Your summary is still here; try again."
                                        : ReceiptStatus(summary, split, app_->SavesNothing()));
}

// Scales the panel by the smallest of the desktop limit and the two ratios that fit it into its
// parent. A panel shown at 600 by 400 in a parent of 500 by 800 gets 436 / 600, about 0.73, from
// the width and 1.84 from the height, so the width decides unless the limit is lower.
void ShopExperienceHud::FitReceipt() {
    const Vec2 size = offlinePanel->Size();
    const Vec2 shownSize = size * authoredReceipt_.scale;
    float scale = ShopPopupLayout::DesktopScaleLimit(Scene().Screen().SafeAreaOrScreen().height);
    if (const UiRect* parent = offlinePanel->ParentRect(); parent && size.x > 0 && size.y > 0) {
        // The lower bounds of 1 keep the scale positive in a tiny parent and the divisor away from
        // zero; the absolute value allows for a mirrored panel.
        const Vec2 fit = glm::max(parent->Size() - ReceiptMargin, 1.0f) / glm::max(glm::abs(shownSize), 1.0f);
        scale = std::min({scale, fit.x, fit.y});
    }
    offlinePanel->SetScale(authoredReceipt_.scale * scale);
    // Scaling happens about the pivot, so this shift keeps the centre in place. With the pivot at
    // the left edge, a shown width of 400 and a scale of 0.5, the panel moves 100 to the right; a
    // centred pivot needs no shift.
    offlinePanel->SetAnchoredPosition(authoredReceipt_.position +
                                      (1 - scale) * shownSize * (0.5f - offlinePanel->Pivot()));
}

// Lets the backdrop catch input over the whole screen even where the overlay's rectangle is
// smaller. An overlay starting at -400 on a screen starting at -500 gets a padding of -100 on that
// side; a side that already reaches the screen's edge gets 0.
void ShopExperienceHud::ExtendInputShield() {
    Image* backdrop = offlineOverlay->Get<Image>();
    const Vec2 screenSize = Scene().Screen().Size();
    const auto screen = offlineOverlay->ScreenRectToLocal({0, 0, screenSize.x, screenSize.y});
    if (!backdrop || !screen) return;
    const Rect own = offlineOverlay->LocalRect();
    const Vec2 low = glm::min(screen->Min() - own.Min(), 0.0f);
    const Vec2 high = glm::min(own.Max() - screen->Max(), 0.0f);
    backdrop->SetRaycastPadding({low.x, low.y, high.x, high.y});
}

}  // namespace Quorvel::UI
