/*
 * Checks that the reward texts on the open order page say the right thing and are drawn
 * completely. The layout decides the path: the classic one has a single text for each card, which
 * is searched for words, while the glass one has separate gold, essence and gem figures, each
 * compared with an exact text. Both go through the slots of the current page only, so a caller has
 * to turn the page to cover the rest.
 */
#include "QA/Orders/OrderRewards.h"

#include <fmt/core.h>

#include "QA/Driver/Queries.h"
#include "QA/Harness/ShopTables.h"
#include "UI/Layout/ShopVuruvovGlassLayout.h"
#include "UI/Shared/HudText.h"

namespace Quorvel::QA {
namespace {

std::vector<int> SlotsOnOrderPage(const RuntimeSmoke& run) {
    std::vector<int> slots;
    for (int slot = 0; slot < Core::Economy::OrderSlotCount; ++slot) {
        // Integer division gives the page: with three orders to a page, slots 0 to 2 fall on page
        // 0 and slots 3 and 4 on page 1.
        if (slot / OrdersPerPage == run.Hud().OrderPage()) slots.push_back(slot);
    }
    return slots;
}

UiRect& OrderCard(const RuntimeSmoke& run, int slot) {
    // Relies on the claim button being a direct child of its card.
    return *OrderClaimButton(run, slot).Object().ParentRect();
}

std::string ScreenSize(const RuntimeSmoke& run) {
    return fmt::format("{}×{}", run.Scene().Screen().width, run.Scene().Screen().height);
}

void CheckClassicOrderReward(RuntimeSmoke& run, int slot) {
    const Handle<Text> reward = OrderCard(run, slot).Find<Text>("Order reward");
    const auto mentions = [&](std::string_view word) { return reward->GetText().find(word) != std::string::npos; };
    run.Require(!run.Game().CanClaimOrder(slot) && mentions("gold\n") && mentions("research") && mentions("gem"),
                fmt::format("Fresh order {} advertises its rewards before it can be claimed.", slot + 1));
    run.Require(reward->IsEnabled() && reward->Layout().lineCount >= 2 && DrawsEveryGlyph(*reward),
                fmt::format("Fresh order {} generates every reward glyph at {}.", slot + 1, ScreenSize(run)));
}

void CheckRewardFigure(RuntimeSmoke& run, int slot, int index, const Handle<Text>& figure, std::string_view expected) {
    // The handle is tested first, so an empty one ends the condition before anything is read
    // through it.
    run.Require(figure && figure->IsActiveAndEnabled() && figure->GetText() == expected,
                fmt::format("Order {} shows its real numeric reward {} beside its icon.", slot + 1, index));
    run.Require(DrawsEveryGlyph(*figure),
                fmt::format("Order {} renders every numeric reward glyph at {}.", slot + 1, ScreenSize(run)));
    run.Require(LiesWithin(GlassScreenRect(figure->Object()), GlassScreenRect(OrderCard(run, slot)), 1),
                fmt::format("Order {} keeps reward {} within its compact card.", slot + 1, index));
}

}  // namespace

void V017CheckOrderRewardGlyphs(RuntimeSmoke& run) {
    if (UsesVuruvovGlassLayout(run)) {
        GlassCheckOrderRewards(run);
    } else {
        for (const int slot : SlotsOnOrderPage(run)) CheckClassicOrderReward(run, slot);
    }
}

void GlassCheckOrderRewards(RuntimeSmoke& run) {
    const Handle<UI::ShopVuruvovGlassLayout> glass = run.Hud().Object().Get<UI::ShopVuruvovGlassLayout>();
    for (const int slot : SlotsOnOrderPage(run)) {
        const Core::CustomerOrderState& order = run.State().orders[slot];
        CheckRewardFigure(run, slot, 0, glass->orderGoldRewards[slot], UI::Number(order.goldReward));
        CheckRewardFigure(run, slot, 1, glass->orderEssenceRewards[slot], std::to_string(order.essenceReward));
        // Each claim pays one gem, so this text is fixed, unlike gold and essence, which are read
        // from the order.
        CheckRewardFigure(run, slot, 2, glass->orderGemRewards[slot], "1");
    }
}

}  // namespace Quorvel::QA
