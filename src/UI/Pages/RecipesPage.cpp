#include "UI/Pages/RecipesPage.h"

#include <fmt/format.h>

#include "Core/Economy.h"

namespace Quorvel::UI {
namespace {

using Core::Economy;

constexpr Color DiscoveredCard = Color::Hex(0x2B4A49);

}  // namespace

void RecipesPage::Bind(ScreenBinder& ui, UiRect& root) {
    const ShopUiPalette& palette = Palette();
    for (int room = 0; room < Economy::RoomCount; ++room) {
        UiRect& frame = ui.Frame(root, fmt::format("Rare recipe card {}", room),
                                 {0, 96 * static_cast<float>(room), 584, 88}, palette.raised);
        Card& card = cards_[room];
        card.frame = frame.GetGraphic();
        card.name = &ui.Label(frame, "Recipe name", "", {16, 12, 376, 32}, 22, palette.lilac, Typeface::Display);
        card.progress = &ui.Label(frame, "Recipe progress", "", {16, 52, 376, 22}, 14, palette.paper);
        const auto view = [this, room] { Hud().OpenWorkshop(room); };
        ui.Button(frame, fmt::format("RecipeRoom{}Button", room), "VIEW WORKSHOP", {408, 20, 160, 48}, palette.panel,
                  view, 13);
    }
    ui.Label(root, "Discovery note",
             "Claim customer orders to make discoveries. Recipes stay learned\n"
             "through renovations. Select normal or rare crafting in each workshop.",
             {0, 492, 584, 48}, 15, palette.muted);
}

void RecipesPage::Refresh(const Economy& game) {
    for (int room = 0; room < Economy::RoomCount; ++room) {
        const Card& card = cards_[room];
        card.name->SetText(Economy::RareRecipeName(room));
        card.progress->SetText(game.RareDiscoveryProgress(room));
        card.frame->SetColor(game.IsRareRecipeUnlocked(room) ? DiscoveredCard : Palette().raised);
    }
}

PageHeading RecipesPage::Heading(const Economy& /*game*/) const {
    return {"RARE RECIPES", "Claim orders to discover recipes. No gems needed."};
}

}  // namespace Quorvel::UI
