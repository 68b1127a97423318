/*
 * Draws one customer order slot and wires its claim button. A card comes either from Bind, which
 * names its elements through the binder, or from Adopt, which looks up the same names in an
 * existing frame; after that both kinds behave alike. Refresh reads the slot's order afresh, sets
 * what the two looks share, then leaves the remaining texts to WriteGlass or WriteClassic,
 * depending on whether the HUD has a glass layout.
 */
#include "UI/Pages/OrderCard.h"

#include <fmt/format.h>

#include <algorithm>

#include "Application/ShopApp.h"
#include "Base/Errors.h"
#include "Base/Math.h"
#include "Base/Utf8.h"
#include "Core/Economy.h"
#include "UI/Layout/ShopVuruvovGlassLayout.h"
#include "UI/Shared/HudText.h"

namespace Quorvel::UI {
namespace {

// Shared by Bind and Adopt, so an authored card must name its button by slot, such as
// OrderClaim3Button.
std::string ClaimButtonName(int slot) {
    return fmt::format("OrderClaim{}Button", slot);
}

// Captures the HUD and the slot but not the card, so cards can be copied or moved into a container
// while the listener stays valid. The HUD must outlive the button.
std::function<void()> Claim(HudHost& hud, int slot) {
    return [&hud, slot] { hud.App().Act(Verbs::Order, slot); };
}

template <class T>
T& Authored(const UiRect& parent, std::string_view name) {
    if (T* found = parent.Find<T>(name)) return *found;
    // Fails while the card is being set up, with both names in the message, so Refresh need not
    // test its pointers for null.
    throw InvalidOperationException(fmt::format("'{}' is missing its authored '{}'.", parent.Name(), name));
}

std::string SoldLine(const Core::CustomerOrderState& order) {
    return fmt::format("{} / {} sold", order.delivered, order.quantity);
}

}  // namespace

OrderCard OrderCard::Bind(HudHost& hud, ScreenBinder& ui, UiRect& root, int slot) {
    UiRect& frame = ui.Frame(root, fmt::format("Customer order {}", slot));
    OrderCard card(hud, frame, slot);
    card.customer_ = &ui.Label(frame, "Customer");
    card.product_ = &ui.Label(frame, "Requested product");
    card.progress_ = &ui.Label(frame, "Order progress");
    card.track_ = &ui.Box(frame, "Order progress track");
    card.fill_ = &ui.Box(frame, "Order progress fill");
    card.reward_ = &ui.Label(frame, "Order reward");
    card.claim_ = ui.Button(frame, ClaimButtonName(slot), "", Claim(hud, slot));
    return card;
}

OrderCard OrderCard::Adopt(HudHost& hud, UiRect& frame, int slot) {
    OrderCard card(hud, frame, slot);
    card.customer_ = &Authored<Text>(frame, "Customer");
    card.product_ = &Authored<Text>(frame, "Requested product");
    card.progress_ = &Authored<Text>(frame, "Order progress");
    card.track_ = &Authored<Image>(frame, "Order progress track").Object();
    card.fill_ = &Authored<Image>(frame, "Order progress fill").Object();
    card.reward_ = &Authored<Text>(frame, "Order reward");
    Button& claim = Authored<Button>(frame, ClaimButtonName(slot));
    claim.SetListener(Claim(hud, slot));
    // Pairs the button with its child text, so an adopted card can be captioned and painted like a
    // bound one.
    card.claim_ = {&claim, &Authored<Text>(claim.Object(), "Label")};
    return card;
}

void OrderCard::Refresh(const Core::Economy& game) const {
    const ShopUiPalette& palette = hud_.Palette();
    const Core::CustomerOrderState& order = game.State().orders[slot_];
    const bool ready = game.CanClaimOrder(slot_);
    // The divisor is at least 1, so an order with quantity 0 does not divide by zero. Delivering 3
    // of 4 gives 0.75, which fills 150 of a track 200 wide; 5 of 4 gives 1.25, which is clamped to
    // a full bar below.
    const float share = static_cast<float>(order.delivered) / static_cast<float>(std::max(1, order.quantity));
    frame_.GetGraphic()->SetColor(palette.raised);
    product_->SetText(game.ProductName(order.recipe));
    fill_->SetWidth(track_->Size().x * Clamp01(share));
    claim_.SetInteractable(ready);
    claim_.Paint(ready ? palette.mint : palette.panel, ready ? palette.ink : palette.muted);

    const ShopVuruvovGlassLayout* glass = hud_.GlassLayout();
    glass ? WriteGlass(order, ready, *glass) : WriteClassic(order, ready);
}

// Once the order is ready, the gold moves from the reward line to the button, and the line keeps
// only the extras.
void OrderCard::WriteClassic(const Core::CustomerOrderState& order, bool ready) const {
    const std::string gold = Number(order.goldReward) + " gold";
    const std::string extras = fmt::format("+{} research · +1 gem", order.essenceReward);
    customer_->SetText(Utf8::ToUpper(order.customer));
    progress_->SetText(SoldLine(order) + (ready ? " · Ready!" : ""));
    progress_->SetColor(ready ? hud_.Palette().mint : hud_.Palette().paper);
    reward_->SetText(ready ? "Also " + extras : fmt::format("{}\n{}", gold, extras));
    claim_.SetText(ready ? "Claim " + gold : "Keep selling");
}

void OrderCard::WriteGlass(const Core::CustomerOrderState& order, bool ready,
                           const ShopVuruvovGlassLayout& glass) const {
    customer_->Object().SetActive(false);
    progress_->SetText(SoldLine(order));
    progress_->SetColor(ready ? hud_.Palette().mint : hud_.Palette().muted);
    claim_.SetText("Claim");
    // This look hides the button until the order is ready, where the classic one shows it
    // disabled.
    claim_.SetActive(ready);

    Text* gold = glass.orderGoldRewards[slot_];
    Text* essence = glass.orderEssenceRewards[slot_];
    Text* gems = glass.orderGemRewards[slot_];
    if (gold) gold->SetText(Number(order.goldReward));
    if (essence) essence->SetText(std::to_string(order.essenceReward));
    if (gems) gems->SetText("1");
    // The separate reward texts replace the summary line only when all three exist. If one is
    // missing, the line returns with the whole reward, so no part goes unshown.
    const bool itemised = gold && essence && gems;
    reward_->Object().SetActive(!itemised);
    if (itemised) return;
    reward_->SetText(fmt::format("{} gold · {} essence · 1 gem", Number(order.goldReward), order.essenceReward));
}

}  // namespace Quorvel::UI
