/*
 * Runs a small card with facts about the selected station. Free functions turn the game state into
 * text, and Describe writes it into the card's labels. Inspect selects a station and raises
 * selectionRequested_; Refresh shows and refills the card while that flag is up, and Dismiss
 * lowers it. Initialize has to find the card first, since without one Refresh returns at once and
 * IsOpen is false. The station is not stored here: text and buttons both ask the HUD which one is
 * selected.
 */
#include "UI/Gameplay/StationCard.h"

#include <fmt/format.h>

#include "UI/Gameplay/FloorRules.h"
#include "UI/Kit/ShopTooltip.h"
#include "UI/Shared/HudText.h"
#include "UI/Shared/StationFacts.h"

namespace Quorvel::UI {
namespace {

using Core::Economy;

std::string LevelLine(const Economy& game, int station) {
    const Core::Station at = Core::StationAt(station);
    // The empty first choice is the producer's, which the next line replaces with the ingredient
    // of its recipe.
    std::string_view kind = at.ByRole<std::string_view>({}, "WORKSHOP", "SALES");
    if (at.IsProducer()) kind = Economy::Recipes[at.recipe].ingredient;
    if (!StationOpen(game, station)) return fmt::format("{} · LOCKED", kind);
    return fmt::format("{} · LEVEL {} / {}", kind, StationLevel(game, station), StationMaxLevel(station));
}

std::string Details(const Economy& game, int station) {
    const Core::SaveState& state = game.State();
    // A locked station shows only its requirement and price, so this branch returns before any
    // rate or stock is read.
    if (!StationOpen(game, station)) {
        const int recipe = UnlockRecipeForStation(station);
        return fmt::format("{}\nUnlock: {} gold", UnlockRequirement(game, recipe),
                           Number(game.RecipeUnlockCost(recipe)));
    }
    const Core::Station at = Core::StationAt(station);
    if (at.IsProducer()) {
        const Core::RecipeState& stock = state.recipes[at.recipe];
        return fmt::format("{} materials / sec · {} gold / item\nMaterials {}/{} · Ready {} · Shop {}",
                           RateNumber(game.ProducerRate(at.recipe)), Number(game.CraftedValue(at.recipe)),
                           Number(stock.raw), Number(game.RawCapacity(at.recipe)), Number(stock.ready),
                           Number(stock.finished));
    }
    if (at.IsCraftingTeam()) {
        const int room = at.craftRoom;
        return fmt::format("{} crafts / sec · {} deliveries / sec\nReady {} · In transit {}",
                           RateNumber(game.ProcessingRate(room)), RateNumber(game.DeliveryRate(room)),
                           Number(ReadyStock(game, room)), Number(Core::BatchTotal(state.deliveries[room])));
    }
    return fmt::format("{} sales / sec\nShop stock {} · Serving {}", RateNumber(game.SellingRate()),
                       Number(ShelfStock(game)), Number(Core::BatchTotal(state.counter)));
}

}  // namespace

void StationCard::Initialize() {
    ShopStationSelection* card = hud_.Object().Get<ShopStationSelection>();
    // card_ is set only after the panel is found, so the other methods need to test card_ alone
    // before they use the panel.
    if (!card || !card->panel) return;
    card_ = card;
    // The listeners capture this object, so it must stay at its address for as long as the buttons
    // can be clicked.
    card->upgradeButton->SetListener([this] { OpenSelectedStationUpgrade(); });
    card->workshopButton->SetListener([this] { OpenSelectedWorkshopOptions(); });
    card->closeButton->SetListener([this] { Dismiss(); });
    Dismiss();
}

void StationCard::Refresh(const Economy& game) {
    if (!card_ || !selectionRequested_) return;
    // Losing the room controls or starting a room transition also drops the request, so the card
    // does not come back by itself afterwards.
    if (!CanUseRoomControls(hud_) || hud_.IsRoomTransitioning()) return Dismiss();
    card_->panel->SetActive(true);
    Describe(game, hud_.SelectedStation());
}

// Relies on Refresh having tested card_ already.
void StationCard::Describe(const Economy& game, int station) const {
    card_->title->SetText(StationTitle(game, station));
    card_->level->SetText(LevelLine(game, station));
    card_->details->SetText(Details(game, station));
    // The counter has no workshop to open; OpenSelectedWorkshopOptions refuses it as well.
    card_->workshopButton->Object().SetActive(!Core::StationAt(station).IsCounter());
    if (auto* hint = card_->upgradeButton->Object().Get<ShopIconHint>()) {
        hint->title = StationOpen(game, station) ? "Station upgrades" : "Unlock requirements";
    }
}

void StationCard::Inspect(int station) {
    if (!CanUseRoomControls(hud_) || !Core::IsStation(station) || hud_.IsRoomTransitioning()) return;
    hud_.SelectStation(station);
    // Returns before the flag is raised, so in this layout the card stays closed and only the
    // station's page opens.
    if (hud_.UsesVuruvovGlassLayout()) return hud_.OpenStation(station);
    selectionRequested_ = true;
    // Shown ahead of the HUD's refresh, in which the next-goal button has to find its place taken.
    Refresh(hud_.Game());
    hud_.Refresh();
}

void StationCard::Dismiss() {
    selectionRequested_ = false;
    if (card_) card_->panel->SetActive(false);
}

UiRect* StationCard::Panel() const {
    return card_ ? card_->panel.Get() : nullptr;
}

bool StationCard::IsOpen() const {
    // Looks at the whole hierarchy, so a card under a hidden parent counts as closed and its
    // buttons do nothing.
    return card_ && card_->panel->IsActiveInHierarchy();
}

void StationCard::OpenSelectedStationUpgrade() const {
    if (IsOpen() && CanUseRoomControls(hud_)) hud_.OpenStation(hud_.SelectedStation());
}

void StationCard::OpenSelectedWorkshopOptions() const {
    const int station = hud_.SelectedStation();
    const Core::Station at = Core::StationAt(station);
    if (!IsOpen() || !CanUseRoomControls(hud_) || at.IsCounter()) return;
    // Producers get here too, and open the workshop of the craftRoom they belong to.
    hud_.OpenWorkshop(at.craftRoom);
}

}  // namespace Quorvel::UI
