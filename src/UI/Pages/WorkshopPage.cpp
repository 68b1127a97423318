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
    ui.Box(root, "Rare recipe divider", {0, 232, 584, 2}, Palette().edge);
    BindRareRecipe(ui, root);
    ui.Button(root, "BackToStationButton", "STATION UPGRADES", {0, 496, 584, 48}, Palette().panel,
              [this] { Hud().OpenStation(Runtime::ShopStations::CraftStation(room_)); });
}

void WorkshopPage::BindSpecializations(ScreenBinder& ui, UiRect& root) {
    const ShopUiPalette& palette = Palette();
    requirement_ = &ui.Label(root, "Specialization requirement", "", {0, 0, 584, 24}, 17, palette.gold);
    for (int choice = 0; choice < std::ssize(specializations_); ++choice) {
        const int mode = choice + 1;
        specializations_[choice] = ui.Button(root, fmt::format("Specialization{}Button", mode), ModeTitles[choice],
                                             {200 * static_cast<float>(choice), 32, 184, 104}, palette.raised,
                                             [this, mode] { App().Act("specialize", room_, mode); });
    }
    modeStatus_ = &ui.Label(root, "Active specialization", "", {0, 148, 584, 26}, 18, palette.mint);
    ui.Label(root, "Batch snapshot note",
             "Changes apply to new batches. Existing work finishes with its\n"
             "original recipe and value. Switch freely whenever you need.",
             {0, 180, 584, 44}, 15, palette.muted);
}

void WorkshopPage::BindRareRecipe(ScreenBinder& ui, UiRect& root) {
    const ShopUiPalette& palette = Palette();
    rareTitle_ = &ui.Label(root, "Rare recipe name", "", {0, 248, 584, 32}, 24, palette.lilac, Typeface::Display);
    rareDescription_ = &ui.Label(root, "Rare recipe description", "", {0, 288, 584, 48}, 16, palette.paper);
    rareProgress_ = &ui.Label(root, "Discovery progress", "", {0, 344, 584, 24}, 15, palette.gold);
    const auto craft = [this](int rare) { return [this, rare] { App().Act("rare", room_, rare); }; };
    normalRecipe_ =
        ui.Button(root, "NormalRecipeButton", "NORMAL RECIPES", {0, 384, 284, 48}, palette.raised, craft(0), 14);
    rareRecipe_ =
        ui.Button(root, "RareRecipeButton", "CRAFT RARE RECIPE", {300, 384, 284, 48}, palette.lilac, craft(1), 14);
    rareInventory_ = &ui.Label(root, "Rare stock", "", {0, 448, 584, 24}, 15, palette.muted);
}

void WorkshopPage::Refresh(const Economy& game) {
    RefreshSpecializations(game);
    RefreshRareRecipe(game);
}

void WorkshopPage::RefreshSpecializations(const Economy& game) const {
    const bool allowed = game.CanSpecialize(room_);
    const int mode = static_cast<int>(game.GetSpecialization(room_));
    requirement_->SetText(allowed ? "CHOOSE YOUR SPECIALIZATION" : "SPECIALIZATIONS UNLOCK AT CRAFTING LEVEL 10");
    for (int choice = 0; choice < std::ssize(specializations_); ++choice) {
        specializations_[choice].SetInteractable(allowed);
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

    const bool working = game.IsShopOpen() && game.IsRoomOpen(room_);
    const bool discovered = game.IsRareRecipeUnlocked(room_);
    const bool selected = game.IsRareRecipeSelected(room_);
    normalRecipe_.SetInteractable(working);
    normalRecipe_.SetText(selected ? "NORMAL RECIPES" : "NORMAL RECIPES · ACTIVE");
    Mark(normalRecipe_, !selected);
    const char* offer = discovered ? "CRAFT RARE RECIPE" : "NOT YET DISCOVERED";
    rareRecipe_.SetInteractable(working && discovered);
    rareRecipe_.SetText(selected ? "RARE RECIPE · ACTIVE" : offer);
    rareRecipe_.SetFill(selected ? Palette().mint : Palette().lilac);
}

void WorkshopPage::Mark(const LabelledButton& choice, bool chosen) const {
    const ShopUiPalette& palette = Palette();
    choice.Paint(chosen ? palette.mint : palette.raised, chosen ? palette.ink : palette.paper);
}

PageHeading WorkshopPage::Heading(const Economy& /*game*/) const {
    return {std::string(RoomNames[VisualRoomForCraft(room_)]),
            "Choose how this workshop crafts. Switching is always free."};
}

}  // namespace Quorvel::UI
