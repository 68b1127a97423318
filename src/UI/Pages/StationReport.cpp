/*
 * Turns one station's state and upgrade quote into the texts of the Station page. The constructor
 * reads the level, cap and quote once; the text methods combine them with further reads of the
 * game, which is held by reference. Most wording depends on two questions, whether the station is
 * capped and whether the quote holds a level. A report built before a purchase therefore mixes old
 * levels with new stock, and a new one is needed after each change.
 */
#include "UI/Pages/StationReport.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "Application/ShopVerbs.h"
#include "Base/Math.h"
#include "UI/Shared/HudText.h"
#include "UI/Shared/StationFacts.h"

namespace Quorvel::UI {
namespace {

using Core::Economy;

// UpgradeEffect spells out the same 100 in its text, so the two must change together.
constexpr int LevelsPerCounterPerk = 100;

}  // namespace

StationReport::StationReport(const Economy& game, int station, int amount)
    : game_(game),
      station_(station),
      at_(Core::StationAt(station)),
      level_(StationLevel(game, station)),
      cap_(StationMaxLevel(station)),
      quote_(StationQuote(game, station, amount)) {}

int StationReport::NextMilestone() const {
    return IsCounter() ? Economy::NextCounterMilestone(level_) : Economy::NextMilestone(level_);
}

// Rates of 2 and 2.25 give (2.25 / 2 - 1) * 100, shown as "+12.5%". A rate of zero before the
// upgrade has no percentage, so it yields an empty string instead of a division by zero.
std::string StationReport::RateRise() const {
    if (!CanUpgrade() || quote_.rateBefore <= 0) return {};
    return fmt::format("+{}%", Decimals((quote_.rateAfter / quote_.rateBefore - 1) * 100, 1));
}

// The share counts from level 0, not from the last milestone: level 30 with the next milestone at
// 40 gives 0.75. At the cap the bar is full without asking for a milestone, and the floor of 1
// keeps the divisor above zero.
float StationReport::MilestoneProgress() const {
    return IsCapped() ? 1 : Clamp01(static_cast<float>(level_) / static_cast<float>(std::max(1, NextMilestone())));
}

std::string StationReport::Inventory() const {
    const Core::SaveState& state = game_.State();
    if (IsCounter()) {
        return fmt::format("Shop stock {} · Serving {}\nSales fill matching customer orders.",
                           Number(ShelfStock(game_)), Number(Core::BatchTotal(state.counter)));
    }
    // The counter has returned by now, so the craft room is used as an index only for the other
    // stations.
    const Core::StationState& delivery = state.deliveries[at_.craftRoom];
    if (at_.IsCraftingTeam()) {
        return fmt::format("Ready {} · Delivering {}\nDelivery capacity {} goods/s",
                           Number(ReadyStock(game_, at_.craftRoom)), Number(Core::BatchTotal(delivery)),
                           Decimals(game_.DeliveryRate(at_.craftRoom), 2));
    }
    // Only stations that are neither counter nor crafting team get here, and only they use their
    // recipe as an index.
    const int recipe = at_.recipe;
    const Core::RecipeState& stock = state.recipes[recipe];
    return fmt::format("Materials {}/{} · Ready {}\nShop {} · Transit {} · New value {} g", Number(stock.raw),
                       Number(game_.RawCapacity(recipe)), Number(stock.ready), Number(stock.finished),
                       Number(delivery.batch[recipe]), Number(game_.CraftedValue(recipe)));
}

std::string StationReport::Rate(std::string_view arrow) const {
    if (!CanUpgrade()) return RateNumber(StationRate(game_, station_));
    return fmt::format("{}{}{}", RateNumber(quote_.rateBefore), arrow, RateNumber(quote_.rateAfter));
}

std::string StationReport::Shortfall() const {
    // A closed shop offers no level however much gold it has, so the purse is asked too.
    const double missing = NextUpgradeCost(game_, station_) - game_.State().gold;
    if (IsCapped() || CanUpgrade() || missing <= 0) return {};
    // Rounded up so that the amount named is enough: 29.6 missing asks for 30.
    return fmt::format("Need {} more gold", Number(std::ceil(missing)));
}

std::string StationReport::Price() const {
    if (IsCapped()) return {};
    // With levels on offer this is the cost of the whole bundle; otherwise it is the single next
    // level, which the player can save towards.
    return Number(CanUpgrade() ? quote_.cost : NextUpgradeCost(game_, station_));
}

std::string StationReport::Subtitle() const {
    return fmt::format("LEVEL {} / {}{} · {}", level_, cap_,
                       CanUpgrade() ? fmt::format(" → {}", quote_.levelAfter) : "",
                       at_.ByRole("MATERIALS", "CRAFTING & DELIVERY", "RETAIL"));
}

std::string StationReport::Limit() const {
    return "Limit: " + (IsCounter() ? game_.Flow() : game_.RoomFlow(at_.craftRoom)).bottleneck;
}

std::string StationReport::PricedUpgradeLabel() const {
    if (IsCapped()) return "MAX LEVEL";
    if (!CanUpgrade()) return fmt::format("UPGRADE · {} g", Price());
    return fmt::format("UPGRADE +{} · {} g", quote_.count, Price());
}

std::string StationReport::UpgradeEffect() const {
    // The rise is also empty when the rate before the upgrade is zero, so the general hints below
    // can appear beside an upgrade that is on offer.
    if (const std::string rise = RateRise(); !rise.empty()) {
        return fmt::format("{} {} rate", rise, at_.ByRole("gathering", "crafting", "sales"));
    }
    if (IsCapped()) return "Maximum level reached";
    return IsCounter() ? "Improve sales speed; a counter perk every 100 levels."
                       : "Improve speed; milestones double each batch.";
}

std::string StationReport::MilestoneLine() const {
    // Asked before the cap, so a counter at its maximum level still shows its perk description.
    if (IsCounter()) return game_.CounterPerkDescription();
    if (IsCapped()) return "ALL MILESTONES REACHED";
    return fmt::format("Lv.{}: {}2× batch", NextMilestone(), at_.IsProducer() ? "" : "new tools + ");
}

std::string StationReport::Level() const {
    return fmt::format("Lv. {} / {}", level_, cap_);
}

std::string StationReport::UpgradeLabel() const {
    if (IsCapped()) return "Maximum level";
    // A count of 0 or 1 gives the plain word; the number appears from two levels up.
    return quote_.count < 2 ? "Upgrade" : fmt::format("Upgrade +{}", quote_.count);
}

std::string StationReport::Gain() const {
    return IsCapped() ? "MAX" : RateRise();
}

std::string StationReport::RateCaption() const {
    return at_.ByRole("Materials per second", "Crafts per second", "Sales per second");
}

std::string StationReport::MilestoneTitle() const {
    return IsCapped() ? "All milestones reached" : fmt::format("Next milestone at Lv. {}", NextMilestone());
}

std::string StationReport::MilestoneReward() const {
    if (IsCapped()) return IsCounter() ? "All 5 counter perks unlocked" : "Maximum production level";
    if (!IsCounter()) return at_.IsProducer() ? "2× batch" : "2× batch · improved tools";

    const int next = NextMilestone();
    const std::string batch =
        fmt::format("Batch {} → {}", Economy::CounterBatchSize(level_), Economy::CounterBatchSize(next));
    if (next % LevelsPerCounterPerk == 0) return batch + " · +10% new-stock value";
    // Integer division finds the next multiple of 100 above the level: 130 gives (1 + 1) * 100 =
    // 200, and exactly 100 also gives 200. The cap limits the result, so no unreachable level is
    // promised.
    const int perkLevel = std::min(cap_, (level_ / LevelsPerCounterPerk + 1) * LevelsPerCounterPerk);
    return fmt::format("{}\nCounter perk at Lv. {}", batch, perkLevel);
}

}  // namespace Quorvel::UI
