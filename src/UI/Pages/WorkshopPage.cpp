/*
 * Builds and refreshes the page of one crafting room: three specializations, the choice between
 * normal and rare recipes, and a way back to the room's station. Bind must run before Refresh,
 * which writes through the pointers and buttons that it stores. Clicks send verbs to the app, and
 * the outcome is read back from the game at the next refresh, so the page keeps no choice of its
 * own. The click handlers read the room when they run, so changing it needs no new binding.
 */
#include "UI/Pages/WorkshopPage.h"

#include <fmt/format.h>

#include "Application/ShopApp.h"
#include "Application/ShopStations.h"
#include "Core/Economy.h"
#include "UI/Shared/ShopRooms.h"

namespace Quorvel::UI {
namespace {

using Core::Economy;

/// By `WorkshopSpecialization`.
constexpr std::array<std::string_view, 4> ModeNames{"STANDARD", "SPEED", "QUALITY", "BULK"};
/// Of the modes that can be chosen, which is all but the first.
constexpr std::array<std::string_view, 3> ModeTitles{"SPEED\n1.5× craft + delivery\nRegular sale value",
                                                     "QUALITY\n0.75× craft speed\n2× crafted value",
                                                     "BULK\n2× batch size\n0.8× craft + delivery"};

}  // namespace

void WorkshopPage::Bind(ScreenBinder& ui, UiRect& root) {
    BindSpecializations(ui, root);
    ui.Box(root, "Rare recipe divider");
    BindRareRecipe(ui, root);
    ui.Button(root, "BackToStationButton", "STATION UPGRADES",
              [this] { Hud().OpenStation(Runtime::ShopStations::CraftStation(room_)); });
}

void WorkshopPage::BindSpecializations(ScreenBinder& ui, UiRect& root) {
    requirement_ = &ui.Label(root, "Specialization requirement");
    for (int choice = 0; choice < std::ssize(specializations_); ++choice) {
        // Mode 0 is the standard one and has no button, so modes run one ahead of the array:
        // choice 0 is mode 1, with the name "Specialization1Button" and the SPEED title.
        const int mode = choice + 1;
        specializations_[choice] = ui.Button(root, fmt::format("Specialization{}Button", mode), ModeTitles[choice],
                                             [this, mode] { App().Act(Verbs::Specialize, room_, mode); });
    }
    modeStatus_ = &ui.Label(root, "Active specialization");
    ui.Label(root, "Batch snapshot note",
             "Changes apply to new batches. Existing work finishes with its\n"
             "original recipe and value. Switch freely whenever you need.");
}

void WorkshopPage::BindRareRecipe(ScreenBinder& ui, UiRect& root) {
    rareTitle_ = &ui.Label(root, "Rare recipe name");
    rareDescription_ = &ui.Label(root, "Rare recipe description");
    rareProgress_ = &ui.Label(root, "Discovery progress");
    // Called at once with 0 or 1, this returns the click handler, which keeps its own copy of that
    // number.
    const auto craft = [this](int rare) { return [this, rare] { App().Act(Verbs::Rare, room_, rare); }; };
    normalRecipe_ = ui.Button(root, "NormalRecipeButton", "NORMAL RECIPES", craft(0));
    rareRecipe_ = ui.Button(root, "RareRecipeButton", "CRAFT RARE RECIPE", craft(1));
    rareInventory_ = &ui.Label(root, "Rare stock");
}

void WorkshopPage::Refresh(const Economy& game) {
    RefreshSpecializations(game);
    RefreshRareRecipe(game);
}

void WorkshopPage::RefreshSpecializations(const Economy& game) const {
    const bool allowed = game.CanSpecialize(room_);
    // Also the index into ModeNames, so the enum's values must stay within 0 to 3 and in that
    // order.
    const int mode = static_cast<int>(game.GetSpecialization(room_));
    requirement_->SetText(allowed ? "CHOOSE YOUR SPECIALIZATION" : "SPECIALIZATIONS UNLOCK AT CRAFTING LEVEL 10");
    for (int choice = 0; choice < std::ssize(specializations_); ++choice) {
        specializations_[choice].SetInteractable(allowed);
        // Mode 2 lights choice 1, QUALITY. Mode 0 matches none, so all three stay unlit under the
        // standard mode.
        Mark(specializations_[choice], choice + 1 == mode);
    }
    modeStatus_->SetText(
        fmt::format("Active: {}{}", ModeNames[mode], game.IsRoomOpen(room_) ? "" : " · Open this workshop to begin"));
}

void WorkshopPage::RefreshRareRecipe(const Economy& game) const {
    rareTitle_->SetText(Economy::RareRecipeName(room_));
    rareDescription_->SetText(
        "Rare variants sell for 3× value and take twice as long to craft.\n"
        "Specializations also apply to the rare recipe.");
    rareProgress_->SetText(game.RareDiscoveryProgress(room_));
    rareInventory_->SetText(fmt::format("Rare goods in the chain: {}   ·   Rare goods sold: {}", game.RareStock(room_),
                                        game.RareTotalSold(room_)));

    // Both recipe buttons need an open shop and an open room; the rare one also needs its
    // discovery.
    const bool working = game.IsShopOpen() && game.IsRoomOpen(room_);
    const bool discovered = game.IsRareRecipeUnlocked(room_);
    const bool selected = game.IsRareRecipeSelected(room_);
    normalRecipe_.SetInteractable(working);
    normalRecipe_.SetText(selected ? "NORMAL RECIPES" : "NORMAL RECIPES · ACTIVE");
    Mark(normalRecipe_, !selected);
    const char* offer = discovered ? "CRAFT RARE RECIPE" : "NOT YET DISCOVERED";
    rareRecipe_.SetInteractable(working && discovered);
    // Being selected outranks the offer, so the discovery wording shows only while normal recipes
    // are active.
    rareRecipe_.SetText(selected ? "RARE RECIPE · ACTIVE" : offer);
    // Unlike Mark, this passes no text colour: mint and lilac are both fills that ScreenBinder
    // pairs with ink lettering.
    rareRecipe_.SetFill(selected ? Palette().mint : Palette().lilac);
}

void WorkshopPage::Mark(const LabelledButton& choice, bool chosen) const {
    const ShopUiPalette& palette = Palette();
    // Fill and lettering change together, dark ink on mint or light paper on the raised colour, so
    // the text stays readable in both states.
    choice.Paint(chosen ? palette.mint : palette.raised, chosen ? palette.ink : palette.paper);
}

PageHeading WorkshopPage::Heading(const Economy& /*game*/) const {
    // Craft rooms and view rooms are numbered separately, so the index is converted before the
    // name is looked up.
    return {std::string(RoomNames[VisualRoomForCraft(room_)]),
            "Choose how this workshop crafts. Switching is always free."};
}

}  // namespace Quorvel::UI
