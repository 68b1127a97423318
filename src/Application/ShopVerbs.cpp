/*
 * Holds the table that ties each verb to its economy action, feedback, undo and events, with the
 * look-ups that ShopApp needs. ShopApp::Act finds a row through FindVerb, and Perform calls its
 * functions. One VerbCall passes through apply, describe and milestone, so what apply stores there
 * reaches the texts. The describe functions run only after apply has succeeded and therefore speak
 * of the changed state. Compile-time checks at the end keep the table in step with Verbs::All.
 */
#include "Application/ShopVerbs.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

#include "Application/MilestoneWatcher.h"
#include "Application/ShopApp.h"
#include "Base/NumberFormat.h"
#include "Core/Economy.h"
#include "Core/Stations.h"
#include "Core/TutorialProgress.h"

namespace Quorvel {
namespace {

using Audio::Tone;
using Core::Economy;
using Core::StationRole;
using Runtime::ShopMilestone;
using Runtime::ShopMilestoneKind;
using Call = const VerbCall&;

// The target is a station number, but the economy wants a recipe for a producer and a room for a
// crafting team, so the station's role decides which index goes on. A target without a role gives
// false, and Perform stops there with no save or feedback.
bool Tap(VerbCall& call) {
    const Core::Station at = Core::StationAt(call.target);
    switch (at.role) {
        case StationRole::Producer: return call.game.TapProducer(at.recipe);
        case StationRole::CraftingTeam: return call.game.TapRoomProcessor(at.craftRoom);
        case StationRole::Counter: return call.game.TapCounter();
        case StationRole::None: break;
    }
    return false;
}

// Routes by role as Tap does and hands the amount on with it. StationRate follows the same
// routing, so the rates that Perform compares belong to the station upgraded here.
bool Upgrade(VerbCall& call) {
    const Core::Station at = Core::StationAt(call.target);
    switch (at.role) {
        case StationRole::Producer: return call.game.UpgradeProducer(at.recipe, call.amount);
        case StationRole::CraftingTeam: return call.game.UpgradeRoomProcessor(at.craftRoom, call.amount);
        case StationRole::Counter: return call.game.UpgradeCounter(call.amount);
        case StationRole::None: break;
    }
    return false;
}

// The amount carries the number of the chosen specialization here, not a quantity.
bool Specialize(VerbCall& call) {
    return call.game.SetSpecialization(call.target, static_cast<Core::WorkshopSpecialization>(call.amount));
}

// The amount serves as a switch: 1 selects the rare recipe and 0 the normal one. Other values are
// refused first; otherwise 2 would pass as normal, since it is not equal to 1.
bool SelectRare(VerbCall& call) {
    return (call.amount == 0 || call.amount == 1) && call.game.SelectRareRecipe(call.target, call.amount == 1);
}

// An owned theme goes straight to being equipped. One that is not owned must be unlocked first,
// and a refused unlock ends the verb before anything is equipped.
bool ApplyTheme(VerbCall& call) {
    return (call.game.OwnsTheme(call.target) || call.game.UnlockTheme(call.target)) &&
           call.game.EquipTheme(call.target);
}

// Runs before Perform copies the state, so a request with nothing ready costs no snapshot.
bool HasOrdersToCollect(const ShopApp& app) {
    return !app.IsTransitioning() && app.Game().ReadyOrderCount() > 0;
}

// Keeps the number of claimed orders in the call, where DescribeCollected finds it. Zero claims
// count as a refusal, so no notice can speak of 0 orders.
bool CollectOrders(VerbCall& call) {
    call.count = call.game.ClaimAllOrders();
    return call.count > 0;
}

/// What the last order claim revealed and granted; empty for nothing.
std::string DescribeOrderExtras(const Economy& game, std::string_view discoveryLead) {
    // The lead brings its own separator, so the result can be appended directly. With the lead " ·
    // New recipe: " and a discovery named Tonic, this gives " · New recipe: Tonic", followed by "
    // · New decoration" if one was unlocked as well.
    std::string extras;
    if (!game.LastDiscovery().empty()) extras = fmt::format("{}{}", discoveryLead, game.LastDiscovery());
    if (!game.LastCustomizationUnlock().empty()) extras += " · New decoration";
    return extras;
}

// The rate is read after the upgrade, so the player sees the new value and not the gain.
std::string DescribeUpgrade(Call call) {
    return fmt::format("{} increased · {}/s", StationWork(call.target),
                       FormatUpTo(StationRate(call.game, call.target), 2, NumberCulture::Device()));
}

// Indexes the definitions without a check of its own and relies on HireManager having accepted the
// target. DescribeBoost leans on ActivateManager in the same way.
std::string DescribeHire(Call call) {
    return Economy::ManagerDefinitions[call.target].name + " joined your team! Their permanent bonus is active.";
}

std::string DescribeBoost(Call call) {
    const auto& manager = Economy::ManagerDefinitions[call.target];
    return fmt::format("{} cast a {}× boost for {} seconds!", manager.name,
                       FormatUpTo(manager.boostMultiplier, 1, NumberCulture::Device()),
                       FormatFixed(manager.duration, 0, NumberCulture::Device()));
}

std::string DescribeUnlock(Call call) {
    return call.game.ProductName(call.target) + " added to the production chain.";
}

/// Speaks of the order that took the claimed one's slot.
std::string DescribeOrder(Call call) {
    const auto& next = call.game.State().orders[call.target];
    return fmt::format("Next: {} × {}{}", next.quantity, call.game.ProductName(next.recipe),
                       DescribeOrderExtras(call.game, " · Discovered "));
}

std::string DescribeRare(Call call) {
    // SelectRare lets only 0 and 1 through, so anything but 1 here means normal crafting.
    return call.amount == 1 ? "Rare crafting selected. New batches use the discovered recipe."
                            : "Normal crafting selected. Existing rare goods still reach the shop.";
}

// Needs the count that CollectOrders stored; the rest is read from the game after the claims.
std::string DescribeCollected(Call call) {
    return fmt::format("{} orders collected · {}{}", call.count, DescribeNextOrder(call.game),
                       DescribeOrderExtras(call.game, " · New recipe: "));
}

std::string DescribeTheme(Call call) {
    return Economy::ThemeNames[call.game.State().activeTheme] + " theme applied to every room.";
}

// Points at the station that produces the new recipe. The two order milestones below name no
// station and so keep the default, the counter.
ShopMilestone ItemUnlocked(Call call, const std::string&) {
    return {ShopMilestoneKind::Unlock, "New item unlocked", call.game.ProductName(call.target),
            Runtime::ShopStations::ProducerStation(call.target)};
}

// Repeats the text that DescribeOrder made, so the notice and the milestone agree. A row with this
// milestone therefore needs a describe function too; without one the detail would be empty.
ShopMilestone OrderClaimed(Call, const std::string& notice) {
    return {ShopMilestoneKind::OrderClaimed, "Order claimed", notice};
}

ShopMilestone OrdersCollected(Call, const std::string& notice) {
    return {ShopMilestoneKind::OrderClaimed, "Orders collected", notice};
}

// clang-format off
constexpr std::array Rows{
    ShopVerb{.name = Verbs::OrdersAll, .ignoresTarget = true, .admits = HasOrdersToCollect, .apply = CollectOrders,
        .tone = Tone::Reward, .describe = DescribeCollected, .noticeSeconds = 8,
        .undo = {UndoForm::Rebuild, "Couldn't save these rewards. Your completed orders are still ready to collect."},
        .event = VerbEvent::RewardCollected, .noticeAfterEvent = true, .milestone = OrdersCollected},
    // Taps come too fast to save each.
    ShopVerb{.name = Verbs::Tap, .apply = Tap, .tourHook = Core::TutorialProgress::OnTap, .save = SaveWhen::TourMoved},
    ShopVerb{.name = Verbs::Upgrade, .apply = Upgrade, .describe = DescribeUpgrade, .noticeSeconds = 3,
        .event = VerbEvent::StationUpgraded},
    ShopVerb{.name = Verbs::Hire, .apply = [](VerbCall& call) { return call.game.HireManager(call.target); },
        .describe = DescribeHire},
    ShopVerb{.name = Verbs::Boost, .apply = [](VerbCall& call) { return call.game.ActivateManager(call.target); },
        .describe = DescribeBoost},
    ShopVerb{.name = Verbs::Unlock, .apply = [](VerbCall& call) { return call.game.UnlockRecipe(call.target); },
        .tone = Tone::Reward, .describe = DescribeUnlock, .milestone = ItemUnlocked},
    ShopVerb{.name = Verbs::Research, .apply = [](VerbCall& call) { return call.game.ResearchRecipe(call.target); },
        .describe = [](Call) -> std::string { return "Recipe improved. Each future sale is worth more gold."; }},
    ShopVerb{.name = Verbs::Claim, .apply = [](VerbCall& call) { return call.game.ClaimGoal(call.target); },
        .tone = Tone::Reward, .describe = [](Call) -> std::string { return "Guild reward collected!"; },
        .event = VerbEvent::RewardCollected},
    ShopVerb{.name = Verbs::Order, .apply = [](VerbCall& call) { return call.game.ClaimOrder(call.target); },
        .tone = Tone::Reward, .describe = DescribeOrder, .noticeSeconds = 6, .event = VerbEvent::RewardCollected,
        .noticeAfterEvent = true, .milestone = OrderClaimed},
    ShopVerb{.name = Verbs::Specialize, .apply = Specialize,
        .describe = [](Call) -> std::string {
            return "Workshop specialization changed. New batches use your choice.";
        }},
    ShopVerb{.name = Verbs::Rare, .apply = SelectRare, .describe = DescribeRare},
    ShopVerb{.name = Verbs::GemPreview,
        .apply = [](VerbCall& call) { return call.game.PreviewGemBundle(call.target); },
        .describe = [](Call) -> std::string { return "Preview gems added locally. No purchase or payment occurred."; }},
    ShopVerb{.name = Verbs::RewardPreview, .ignoresTarget = true,
        .apply = [](VerbCall& call) { return call.game.ClaimPreviewReward(); },
        .describe = [](Call) -> std::string { return "Optional reward preview: +5 gems. No advertisement played."; }},
    ShopVerb{.name = Verbs::ProductionBoost, .ignoresTarget = true,
        .apply = [](VerbCall& call) { return call.game.BuyProductionBoost(); },
        .describe = [](Call) -> std::string { return "2× ingredient production active for five minutes."; }},
    ShopVerb{.name = Verbs::CosmeticBundle,
        .apply = [](VerbCall& call) { return call.game.BuyCosmeticBundle(call.target); },
        .describe = [](Call) -> std::string {
            return "Cosmetic bundle unlocked! Choose its items in Decorate. Local gems only; no real charge.";
        }, .noticeSeconds = 8},
    ShopVerb{.name = Verbs::Theme, .apply = ApplyTheme, .describe = DescribeTheme},
    ShopVerb{.name = Verbs::Renovate, .ignoresTarget = true,
        .apply = [](VerbCall& call) { return call.game.Renovate(); },
        .selects = Core::CounterStation,
        .describe = [](Call) -> std::string { return "Shop renovated! Permanent income bonus increased."; }},
};
// clang-format on

static_assert(Rows.size() == Verbs::All.size() && std::ranges::all_of(Verbs::All,
                                                                      [](VerbName name) {
                                                                          // Equal sizes alone would let a doubled row hide a
                                                                          // missing one. With verbs A and B and rows A and A
                                                                          // the sizes match, but A counts 2 and B counts 0, so
                                                                          // the build stops.
                                                                          return std::ranges::count(
                                                                                     Rows, name, &ShopVerb::name) == 1;
                                                                      }),
              "Each verb of Verbs::All needs exactly one row, and each row a verb of Verbs::All.");
// Perform calls apply without a null test. The other functions of a row may stay null, because
// Perform tests each of them before the call.
static_assert(std::ranges::none_of(Rows, [](const ShopVerb& verb) { return verb.apply == nullptr; }),
              "Each row of the verb table needs its .apply, the economy action that the verb takes.");

}  // namespace

// The result points into the constant table, so it stays valid for the whole run and nobody has to
// free it. An unknown name gives null, which callers must test for.
const ShopVerb* FindVerb(VerbName name) {
    const auto* verb = std::ranges::find(Rows, name, &ShopVerb::name);
    return verb == Rows.end() ? nullptr : verb;
}

// Perform calls this before and after an upgrade to give StationUpgraded both rates. A station
// without a role yields 0.
double StationRate(const Economy& game, int station) {
    const Core::Station at = Core::StationAt(station);
    switch (at.role) {
        case StationRole::Producer: return game.ProducerRate(at.recipe);
        case StationRole::CraftingTeam: return game.ProcessingRate(at.craftRoom);
        case StationRole::Counter: return game.SellingRate();
        case StationRole::None: break;
    }
    return 0;
}

// The words go by role, in the order producer, crafting team, counter. DescribeUpgrade opens its
// sentence with the result, which is why they are capitalized.
const char* StationWork(int station) {
    return Core::StationAt(station).ByRole("Production", "Crafting", "Sales");
}

}  // namespace Quorvel
