/*
 * Builds the orders page. The classic look has three order cards; the restyled one reuses those,
 * adds the remaining slots as hidden cards for a second page, and then adds the pager and the
 * button that collects everything. New parts are handed to the holders that the draft supplies. A
 * glass draft goes one step further: its cards swap the single reward text for three pictured
 * figures, and the collect button gains a total. The cards must come first, because the queue note
 * hangs from the last of them.
 */
#include <fmt/format.h>

#include "Authoring/Look/Look.h"
#include "Authoring/Scenes/Layouts.h"
#include "Authoring/Scenes/Showcase.h"
#include "Core/Catalogue.h"
#include "UI/Layout/ShopV017Controls.h"
#include "UI/Layout/ShopVuruvovGlassLayout.h"
#include "UI/Overlays/ShopExperienceHud.h"

namespace Quorvel::Authoring {

namespace {

constexpr float Width = CompactPage.width;
// The three places of one page, measured from 0, 0. They end at 436, 12 above the pager at 448.
constexpr Grid Places{{0, 0, Width, 436}, 1, 3};

/// A currency's picture with its figure; returns the figure.
Text& AddReward(Element card, std::string_view currency, float x, float width, Color colour) {
    Picture(card.Add(fmt::format("Reward {} picture", currency)).At(x, 74, 32, 32), currency);
    // The figure starts 34 after the picture's left edge, 2 past its width of 32. For gold at 116
    // it runs from 150 to 226, and the essence picture follows at 228.
    const Element figure = card.Add(fmt::format("Reward {}", currency)).At(x + 34, 74, width, 32);
    return Figure(figure).FontSize(17).Colour(colour).As<Text>();
}

void ArrangeGlassCard(Element card, Element claim, int slot, UI::ShopVuruvovGlassLayout& glass) {
    // Runs after LayOutCard has styled these same texts, and overrides their places and sizes. The
    // customer and the reward text are hidden, which clears the top line for the product and the
    // row at 74 for the three figures.
    card["Requested product"].At(120, 14, 376, 32).FontSize(24);
    card["Order progress"].At(120, 46, 256, 24).FontSize(16);
    card["Customer"].Hide();
    card["Order reward"].Hide();
    // The gem figure ends at 308 + 34 + 32 = 374, so the button at 392 stays clear of the rewards.
    PrimaryButton(claim.At(392, 56, 104, 48)).FontSize(20);
    glass.orderGoldRewards[slot] = AddReward(card, "gold", 116, 76, Palette.gold);
    glass.orderEssenceRewards[slot] = AddReward(card, "essence", 228, 44, Palette.lilac);
    glass.orderGemRewards[slot] = AddReward(card, "gem", 308, 32, Palette.paper);
}

/// The first three cards are bound and have these children already; the others get them here.
Element LayOutCard(const ScreenDraft& draft, Element page, int slot) {
    // The remainder puts slot 3 in the first place again and slot 4 in the second, over the cards
    // of the first page.
    const Element card = Card(page.Ensure(fmt::format("Customer order {}", slot)).At(Places[slot % Places.rows]));
    draft.Holder<UI::ShopExperienceHud>().orderIcons[slot] = Emblem(card, 16, 16, 88, "potion").As<Image>();
    Overline(card.Ensure("Customer").At(120, 8, 376, 20)).Colour(Palette.gold);
    Heading(card.Ensure("Requested product").At(120, 26, 376, 28));
    Caption(card.Ensure("Order progress").At(120, 54, 192, 20));
    Caption(card.Ensure("Order reward").At(120, 74, 192, 38)).FontSize(14).Colour(Palette.gold);
    ProgressBar(card.Ensure("Order progress track").At(16, 116, 480, 8), card.Ensure("Order progress fill"));

    const Element claim = card.Ensure(fmt::format("OrderClaim{}Button", slot));
    if (draft.IsGlass()) {
        ArrangeGlassCard(card, claim, slot, draft.Holder<UI::ShopVuruvovGlassLayout>());
    } else {
        Priced(SecondaryButton(claim.At(320, 58, 176, 48)));
    }
    return card;
}

/// Fills the place that the second page has to spare. It hangs from the last card, so it comes and goes with it.
void AddQueueNote(Element lastCard) {
    // Placed from the last card's corner and not from the page's, so the second place means one
    // row below that card. This works because Places starts at 0, 0, and it needs the last card to
    // have a free place under it.
    const Element note = Well(lastCard.Add("Queue note").At(Places[1]));
    Picture(note.Add("Picture").Pin(Anchor::Top, 0, 28, 48, 48), "order");
    Caption(note.Add("Note").Across(16, 84, 16, 28))
        .FontSize(16)
        .Align(TextAlign::MiddleCenter)
        .Say("A new customer arrives for each order you claim.");
}

void AddPager(Element page, UI::ShopV017Controls& controls) {
    const auto arrow = [&](std::string name, float x) {
        return SecondaryButton(page.Add(std::move(name)).At(x, 448, 72, 48));
    };
    controls.orderPreviousButton = BackArrow(arrow("OrderPreviousPageButton", 0), "Previous orders").As<Button>();
    controls.orderNextButton = ForwardArrow(arrow("OrderNextPageButton", Width - 72), "Next orders").As<Button>();
    // Fills the space between the arrows, with 8 clear on both sides: 72 + 8 = 80 at the left and
    // the same at the right.
    controls.orderPageLabel = Body(page.Add("Order page").At(80, 448, Width - 160, 48))
                                  .FontSize(16)
                                  .Align(TextAlign::MiddleCenter)
                                  .As<Text>();
}

}  // namespace

void ClassicOrdersPage(const ClassicLook& look, Element page) {
    for (int slot = 0; slot < 3; ++slot) {
        const Element frame = look.Frame(page, fmt::format("Customer order {}", slot),
                                         {0, 164 * static_cast<float>(slot), 584, 151}, Palette.raised);
        look.Label(frame, "Customer", {16, 12, 342, 24}, 15, Palette.gold, Typeface::Display);
        look.Label(frame, "Requested product", {16, 36, 552, 32}, 22, Palette.paper, Typeface::Display);
        look.Label(frame, "Order progress", {16, 72, 342, 20}, 15, Palette.paper);
        look.Box(frame, "Order progress track", {16, 96, 342, 5}, Palette.ink);
        // No width yet, so the bar starts empty.
        look.Box(frame, "Order progress fill", {16, 96, 0, 5}, Palette.mint);
        look.Label(frame, "Order reward", {16, 108, 342, 36}, 14, Palette.gold);
        look.Button(frame, fmt::format("OrderClaim{}Button", slot), {376, 80, 192, 56}, Palette.gold, 14);
    }
    look.Label(page, "Orders summary", {0, 496, 360, 44}, 13, Palette.muted);
    look.Button(page, "OrderRecipeBookButton", {376, 496, 208, 44}, Palette.lilac, 13);
}

void LayOutOrdersPage(const ScreenDraft& draft) {
    const Element page = draft.PageRoot(UI::Page::Orders);
    auto& controls = draft.Holder<UI::ShopV017Controls>();
    for (int slot = 0; slot < Core::Catalogue::OrderSlotCount; ++slot) {
        const Element card = LayOutCard(draft, page, slot);
        // Slots 0 to 2 stay as they are. Later ones start hidden and are kept by their place among
        // the extras, so slot 4 becomes extra card 1. The holder's array must have room for each
        // of them.
        if (slot >= Places.rows) controls.extraOrderCards[slot - Places.rows] = card.Hide().Object();
    }
    // Needs the loop to have filled the whole array, since the last entry is dereferenced here.
    AddQueueNote(*controls.extraOrderCards.back());
    AddPager(page, controls);

    const Element collect =
        Priced(RewardButton(page.Add("OrderCollectAllButton").At(0, 508, Width, 64), "gift")).FontSize(22);
    controls.orderCollectAllButton = collect.As<Button>();
    controls.orderCollectAllLabel = collect["Label"].As<Text>();
    if (draft.IsGlass()) {
        draft.Holder<UI::ShopVuruvovGlassLayout>().orderCollectTotal = PriceTag(collect, "Collect total").As<Text>();
    }

    Caption(page["Orders summary"].At(0, 588, 320, 48));
    SpecialButton(page["OrderRecipeBookButton"].At(328, 588, 184, 48)).FontSize(16);
}

}  // namespace Quorvel::Authoring
