/*
 * Writes the text and colours of the button under a station. RefreshStationTab has OfferOf gather
 * the station's state once into an Offer, and the line and paint helpers work from that alone, so
 * words and colours agree. Whether a separate title exists decides the painting, while the glass
 * layout decides the text.
 */
#include "UI/Gameplay/StationTab.h"

#include <fmt/format.h>

#include "Base/Utf8.h"
#include "UI/Kit/ShopTooltip.h"
#include "UI/Shared/HudText.h"
#include "UI/Shared/ShopRooms.h"
#include "UI/Shared/StationFacts.h"

namespace Quorvel::UI {
namespace {

using Core::Economy;

/// The next thing that a station sells: a level, or while it is locked, its recipe.
struct Offer {
    bool shopOpen = false;
    bool stationOpen = false;
    int level = 0;
    bool capped = false;
    double cost = 0;
    bool affordable = false;
};

Offer OfferOf(const Economy& game, int station) {
    // Fills the first three fields in the order of their declaration, so reordering Offer would
    // change what they receive. The other fields keep their defaults until a branch below sets
    // them.
    Offer offer{game.IsShopOpen(), StationOpen(game, station), StationLevel(game, station)};
    if (offer.stationOpen) {
        offer.capped = offer.level >= StationMaxLevel(station);
        offer.cost = NextUpgradeCost(game, station);
        // Gold equal to the cost is enough. A capped station is never affordable, however much
        // gold there is, so it is painted like one the player cannot pay for.
        offer.affordable = !offer.capped && offer.cost <= game.State().gold;
    } else {
        const int recipe = UnlockRecipeForStation(station);
        offer.cost = game.RecipeUnlockCost(recipe);
        // For a locked station the game's own unlock check decides, not a comparison with gold as
        // above.
        offer.affordable = game.CanUnlockRecipe(recipe);
    }
    return offer;
}

std::string PriceLine(const Offer& offer) {
    // The order matters: an unfinished tour hides everything else, and a locked station shows its
    // price before any level is considered. An open station at level 3 starts with "Lv.3",
    // followed by "MAX" or the next price.
    if (!offer.shopOpen) return "FINISH THE TOUR";
    if (!offer.stationOpen) return fmt::format("{} · {} g", offer.affordable ? "UNLOCK" : "LOCKED", Number(offer.cost));
    if (offer.capped) return fmt::format("Lv.{} · MAX", offer.level);
    return fmt::format("Lv.{} · {} g", offer.level, Number(offer.cost));
}

std::string ActionLine(const Offer& offer) {
    if (!offer.shopOpen) return "Finish the tour";
    // No test for a locked station is needed here, since OfferOf sets capped only for open ones.
    if (offer.capped) return "Maximum level";
    return fmt::format("{} · {} gold", offer.stationOpen ? "Upgrade" : "Unlock", Number(offer.cost));
}

std::string LevelChip(const Offer& offer) {
    return offer.stationOpen ? fmt::format("Lv. {}", offer.level) : "Locked";
}

void PaintAsLabel(const LabelledButton& tab, const Offer& offer, bool selected, const ShopUiPalette& palette) {
    tab.SetFill(selected ? palette.selectedStationBackground : palette.normalStationBackground);
    const Color open = offer.affordable ? palette.mint : palette.paper;
    // A locked station's label is gold whether or not it can be unlocked; only an open one shows
    // by colour that the upgrade can be paid.
    tab.label->SetColor(offer.stationOpen ? open : palette.gold);
}

void PaintAsAction(const LabelledButton& tab, const Offer& offer, const ShopUiPalette& palette) {
    if (!offer.shopOpen || !offer.affordable) return tab.Paint(palette.raised, palette.paper);
    tab.Paint(offer.stationOpen ? palette.mint : palette.lilac, palette.ink);
}

}  // namespace

std::string StationTabName(int station) {
    const Core::Station at = Core::StationAt(station);
    if (at.IsProducer()) return Utf8::ToUpper(Economy::Recipes[at.recipe].ingredient);
    return std::string(at.IsCraftingTeam() ? CraftNames[at.craftRoom] : "SHOP COUNTER");
}

void RefreshStationTab(const HudHost& hud, int station, const LabelledButton& tab, Text* title) {
    const Offer offer = OfferOf(hud.Game(), station);
    if (auto* hint = tab.Object().Get<ShopIconHint>()) hint->title = StationTitle(hud.Game(), station);

    if (title) {
        title->SetText(fmt::format("{} · Lv. {}", StationTabName(station), offer.level));
        PaintAsAction(tab, offer, hud.Palette());
    } else {
        PaintAsLabel(tab, offer, station == hud.SelectedStation(), hud.Palette());
    }

    if (hud.UsesVuruvovGlassLayout()) {
        tab.SetText(LevelChip(offer));
    } else {
        // Without a title the button has to name the station itself, so it carries two lines, the
        // name above the price.
        tab.SetText(title ? ActionLine(offer) : StationTabName(station) + '\n' + PriceLine(offer));
    }
}

}  // namespace Quorvel::UI
