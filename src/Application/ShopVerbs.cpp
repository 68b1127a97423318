#include "Application/ShopVerbs.h"

#include <fmt/core.h>

#include <algorithm>

#include "Application/ShopStations.h"
#include "Base/NumberFormat.h"
#include "Core/Economy.h"

namespace Quorvel {
namespace {

using Audio::Tone;
using Core::Economy;
namespace ShopStations = Runtime::ShopStations;
using ShopStations::Counter;
using ShopStations::CraftRoom;
using ShopStations::ProducerRecipe;
using Call = const VerbCall&;

bool Tap(Call call) {
    if (!ShopStations::IsStation(call.target)) return false;
    if (const int recipe = ProducerRecipe(call.target); recipe >= 0) return call.game.TapProducer(recipe);
    return call.target == Counter ? call.game.TapCounter() : call.game.TapRoomProcessor(CraftRoom(call.target));
}

bool Upgrade(Call call) {
    if (!ShopStations::IsStation(call.target)) return false;
    if (const int recipe = ProducerRecipe(call.target); recipe >= 0) {
        return call.game.UpgradeProducer(recipe, call.amount);
    }
    if (call.target == Counter) return call.game.UpgradeCounter(call.amount);
    return call.game.UpgradeRoomProcessor(CraftRoom(call.target), call.amount);
}

bool Specialize(Call call) {
    return call.game.SetSpecialization(call.target, static_cast<Core::WorkshopSpecialization>(call.amount));
}

bool SelectRare(Call call) {
    return (call.amount == 0 || call.amount == 1) && call.game.SelectRareRecipe(call.target, call.amount == 1);
}

bool ApplyTheme(Call call) {
    return (call.game.OwnsTheme(call.target) || call.game.UnlockTheme(call.target)) &&
           call.game.EquipTheme(call.target);
}

std::string DescribeUpgrade(Call call) {
    const char* work = ProducerRecipe(call.target) >= 0 ? "Production" : call.target == Counter ? "Sales" : "Crafting";
    return fmt::format("{} increased · {}/s", work,
                       FormatUpTo(StationRate(call.game, call.target), 2, NumberCulture::Device()));
}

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
    return call.amount == 1 ? "Rare crafting selected. New batches use the discovered recipe."
                            : "Normal crafting selected. Existing rare goods still reach the shop.";
}

std::string DescribeTheme(Call call) {
    return Economy::ThemeNames[call.game.State().activeTheme] + " theme applied to every room.";
}

// clang-format off
constexpr std::array Verbs{
    ShopVerb{"tap", Tap},
    ShopVerb{"upgrade", Upgrade, DescribeUpgrade, 3},
    ShopVerb{"hire", [](Call call) { return call.game.HireManager(call.target); }, DescribeHire},
    ShopVerb{"boost", [](Call call) { return call.game.ActivateManager(call.target); }, DescribeBoost},
    ShopVerb{"unlock", [](Call call) { return call.game.UnlockRecipe(call.target); }, DescribeUnlock, 5, Tone::Reward},
    ShopVerb{"research", [](Call call) { return call.game.ResearchRecipe(call.target); },
        [](Call) -> std::string { return "Recipe improved. Each future sale is worth more gold."; }},
    ShopVerb{"claim", [](Call call) { return call.game.ClaimGoal(call.target); },
        [](Call) -> std::string { return "Guild reward collected!"; }, 5, Tone::Reward},
    ShopVerb{"order", [](Call call) { return call.game.ClaimOrder(call.target); }, DescribeOrder, 6, Tone::Reward},
    ShopVerb{"specialize", Specialize,
        [](Call) -> std::string { return "Workshop specialization changed. New batches use your choice."; }},
    ShopVerb{"rare", SelectRare, DescribeRare},
    ShopVerb{"gem-preview", [](Call call) { return call.game.PreviewGemBundle(call.target); },
        [](Call) -> std::string { return "Preview gems added locally. No purchase or payment occurred."; }},
    ShopVerb{"reward-preview", [](Call call) { return call.game.ClaimPreviewReward(); },
        [](Call) -> std::string { return "Optional reward preview: +5 gems. No advertisement played."; }},
    ShopVerb{"production-boost", [](Call call) { return call.game.BuyProductionBoost(); },
        [](Call) -> std::string { return "2× ingredient production active for five minutes."; }},
    ShopVerb{"cosmetic-bundle", [](Call call) { return call.game.BuyCosmeticBundle(call.target); },
        [](Call) -> std::string {
            return "Cosmetic bundle unlocked! Choose its items in Decorate. Local gems only; no real charge.";
        }, 8},
    ShopVerb{"theme", ApplyTheme, DescribeTheme},
    ShopVerb{"renovate", [](Call call) { return call.game.Renovate(); },
        [](Call) -> std::string { return "Shop renovated! Permanent income bonus increased."; }},
};
// clang-format on

}  // namespace

const ShopVerb* FindVerb(std::string_view name) {
    const auto* verb = std::ranges::find(Verbs, name, &ShopVerb::name);
    return verb == Verbs.end() ? nullptr : verb;
}

double StationRate(const Economy& game, int station) {
    if (const int recipe = ProducerRecipe(station); recipe >= 0) return game.ProducerRate(recipe);
    return station == Counter ? game.SellingRate() : game.ProcessingRate(CraftRoom(station));
}

std::string DescribeOrderExtras(const Economy& game, std::string_view discoveryLead) {
    std::string extras;
    if (!game.LastDiscovery().empty()) extras = fmt::format("{}{}", discoveryLead, game.LastDiscovery());
    if (!game.LastCustomizationUnlock().empty()) extras += " · New decoration";
    return extras;
}

}  // namespace Quorvel
