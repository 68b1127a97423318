/*
 * Lists the customer orders as cards, with a summary of the next rewards for completed orders.
 * Bind makes the first page of cards; Initialize, which must follow it, adopts the extra cards and
 * wires paging and collecting if ShopV017Controls is present. Without those controls the page
 * stays at the first cards and Refresh stops after the summary. Page turns change page_ and ask
 * the HUD for a refresh, which decides which cards are visible.
 */
#include "UI/Pages/OrdersPage.h"

#include <fmt/format.h>

#include <algorithm>

#include "Application/ShopApp.h"
#include "Core/Economy.h"
#include "UI/Layout/ShopV017Controls.h"
#include "UI/Layout/ShopVuruvovGlassLayout.h"
#include "UI/Shared/HudText.h"

namespace Quorvel::UI {
namespace {

using Core::Economy;

constexpr int CardsPerPage = 3;
// The index of the last page, rounded so that a partly filled page counts: 6 slots give 5 / 3 = 1,
// and 7 give 6 / 3 = 2.
constexpr int LastPage = (Economy::OrderSlotCount - 1) / CardsPerPage;

std::string DiscoveryLine(const Economy& game) {
    const int completed = game.State().completedOrders;
    for (int room = 0; room < Economy::RoomCount; ++room) {
        // Skips learned recipes, so the line names the target of the first room, in room order,
        // whose recipe is still locked.
        if (game.IsRareRecipeUnlocked(room)) continue;
        return fmt::format("Rare recipe: {} / {} orders", completed, Economy::RareDiscoveryTarget(room));
    }
    return fmt::format("{} orders claimed · all rare recipes learned", completed);
}

std::string DecorLine(const Economy& game) {
    const int target = game.NextDecorOrderTarget();
    // A target of zero or less means that no decoration is left to earn.
    if (target <= 0) return "All order decorations collected";
    return fmt::format("{} at {} orders", game.NextDecorOrderName(), target);
}

double ClaimableGold(const Economy& game) {
    double gold = 0;
    for (int slot = 0; slot < Economy::OrderSlotCount; ++slot) {
        if (game.CanClaimOrder(slot)) gold += game.State().orders[slot].goldReward;
    }
    return gold;
}

}  // namespace

void OrdersPage::Bind(ScreenBinder& ui, UiRect& root) {
    // Starts from an empty list, so binding again does not add a second set and shift the slots of
    // adopted cards.
    cards_.clear();
    for (int slot = 0; slot < CardsPerPage; ++slot) cards_.push_back(OrderCard::Bind(Hud(), ui, root, slot));
    summary_ = &ui.Label(root, "Orders summary");
    ui.Button(root, "OrderRecipeBookButton", "RARE RECIPE BOOK", [this] { Hud().OpenPage(Page::Recipes); });
}

void OrdersPage::Initialize() {
    controls_ = Hud().Object().Get<ShopV017Controls>();
    if (!controls_) return;
    for (const Handle<UiRect>& frame : controls_->extraOrderCards) {
        // The current size is the next free slot: after three bound cards the first extra one gets
        // slot 3. The order of extraOrderCards therefore sets their slots.
        cards_.push_back(OrderCard::Adopt(Hud(), *frame, static_cast<int>(cards_.size())));
    }
    controls_->orderCollectAllButton->SetListener([this] { App().Act(Verbs::OrdersAll); });
    controls_->orderPreviousButton->SetListener([this] { ShowOrderPage(page_ - 1); });
    controls_->orderNextButton->SetListener([this] { ShowOrderPage(page_ + 1); });
}

void OrdersPage::ShowOrderPage(int page) {
    page_ = std::clamp(page, 0, LastPage);
    Hud().Refresh();
}

void OrdersPage::Refresh(const Economy& game) {
    // Hidden cards are refreshed too, so their contents are current when their page is shown.
    for (const OrderCard& card : cards_) card.Refresh(game);
    summary_->SetText(fmt::format("{}\n{}", DiscoveryLine(game), DecorLine(game)));
    if (!controls_) return;
    RefreshOrderPagination(game);
    RefreshCollectAll(game);
}

void OrdersPage::RefreshOrderPagination(const Economy& game) const {
    int readyElsewhere = 0;
    for (int slot = 0; slot < std::ssize(cards_); ++slot) {
        const bool shown = slot / CardsPerPage == page_;
        cards_[slot].SetActive(shown);
        // Counts claimable orders on hidden cards, so the caption can point to rewards the player
        // cannot see.
        if (!shown && game.CanClaimOrder(slot)) ++readyElsewhere;
    }
    // Slots count from 0 and the caption from 1. On page_ 1 with 6 slots, first is 3 and the
    // caption reads "Orders 4–6 of 6" and "2/2"; the minimum stops a short last page from naming
    // slots that do not exist.
    const int first = page_ * CardsPerPage;
    std::string caption = fmt::format("Orders {}–{} of {}   ·   {}/{}", first + 1,
                                      std::min(first + CardsPerPage, Economy::OrderSlotCount), Economy::OrderSlotCount,
                                      page_ + 1, LastPage + 1);
    if (readyElsewhere > 0) caption += fmt::format("\n{} ready on other page", readyElsewhere);
    controls_->orderPageLabel->SetText(caption);
    controls_->orderPreviousButton->SetInteractable(page_ > 0);
    controls_->orderNextButton->SetInteractable(page_ < LastPage);
}

void OrdersPage::RefreshCollectAll(const Economy& game) const {
    const int ready = game.ReadyOrderCount();
    controls_->orderCollectAllButton->SetInteractable(ready > 0);
    controls_->orderCollectAllLabel->SetText(ready > 0 ? fmt::format("Collect all · {}", ready) : "Collect all");
    const ShopVuruvovGlassLayout* glass = Hud().GlassLayout();
    // The gold total needs the glass layout and its label; either may be absent.
    if (glass && glass->orderCollectTotal) glass->orderCollectTotal->SetText(Number(ClaimableGold(game)));
}

PageHeading OrdersPage::Heading(const Economy& game) const {
    // The classic heading is fixed, while the glass one counts the ready rewards.
    if (!Hud().UsesVuruvovGlassLayout()) return {"CUSTOMER ORDERS", "Sell matching goods, then claim your rewards."};
    const int ready = game.ReadyOrderCount();
    if (ready == 0) return {"Customer orders", "Sell matching goods to complete requests"};
    return {"Customer orders", fmt::format("{} {} ready", ready, ready == 1 ? "reward" : "rewards")};
}

}  // namespace Quorvel::UI
