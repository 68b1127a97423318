/*
 * Binds one card for each room and, on each refresh, writes the rare recipe's name, its progress
 * and the card's colour. Bind must run before Refresh, which uses the stored pointers unchecked.
 */
#include "UI/Pages/RecipesPage.h"

#include <fmt/format.h>

#include "Core/Economy.h"

namespace Quorvel::UI {
namespace {

using Core::Economy;

constexpr Color DiscoveredCard = Color::Hex(0x2B4A49);

}  // namespace

void RecipesPage::Bind(ScreenBinder& ui, UiRect& root) {
    // The loop runs to Economy::RoomCount while cards_ is sized by Core::Catalogue::RoomCount, so
    // the first must not exceed the second.
    for (int room = 0; room < Economy::RoomCount; ++room) {
        UiRect& frame = ui.Frame(root, fmt::format("Rare recipe card {}", room));
        Card& card = cards_[room];
        card.frame = frame.GetGraphic();
        card.name = &ui.Label(frame, "Recipe name");
        card.progress = &ui.Label(frame, "Recipe progress");
        // The room is captured by value, so each button keeps its own after the loop has moved on.
        const auto view = [this, room] { Hud().OpenWorkshop(room); };
        ui.Button(frame, fmt::format("RecipeRoom{}Button", room), "VIEW WORKSHOP", view);
    }
    ui.Label(root, "Discovery note",
             "Claim customer orders to make discoveries. Recipes stay learned\n"
             "through renovations. Select normal or rare crafting in each workshop.");
}

void RecipesPage::Refresh(const Economy& game) {
    for (int room = 0; room < Economy::RoomCount; ++room) {
        const Card& card = cards_[room];
        card.name->SetText(Economy::RareRecipeName(room));
        card.progress->SetText(game.RareDiscoveryProgress(room));
        // Both outcomes set a colour, so a card never keeps one from an earlier game.
        card.frame->SetColor(game.IsRareRecipeUnlocked(room) ? DiscoveredCard : Palette().raised);
    }
}

PageHeading RecipesPage::Heading(const Economy& /*game*/) const {
    return {"RARE RECIPES", "Claim orders to discover recipes. No gems needed."};
}

}  // namespace Quorvel::UI
