/*
 * Builds the buttons that open pages, the map and the room decorator, and keeps the changing ones
 * in step with the game. `Bind` must run before `Refresh`, which writes through the label pointers
 * without a check. Clicks go straight to the HUD host; `Refresh` reads the economy and changes
 * only texts, colours and button states.
 */
#include "UI/Gameplay/PageShortcuts.h"

#include <fmt/format.h>

#include <array>

#include "Core/Economy.h"
#include "UI/Layout/ShopVuruvovGlassLayout.h"

namespace Quorvel::UI {
namespace {

using Core::Economy;

// clang-format off
constexpr std::array<std::string_view, 14> GearRows{
    "00000111100000",
    "00000111100000",
    "00110111101100",
    "00111111111100",
    "00011111111000",
    "11111000011111",
    "11111000011111",
    "11111000011111",
    "11111000011111",
    "00011111111000",
    "00111111111100",
    "00110111101100",
    "00000111100000",
    "00000111100000",
};
// clang-format on

/// The older gear: a box for each run of pixels.
void BindLegacySettingsIcon(ScreenBinder& ui, UiRect& gear) {
    // Each run of ones becomes one box named by its row and first column, so `11111000011111`
    // gives segments 0 and 9.
    for (int row = 0; row < std::ssize(GearRows); ++row) {
        const std::string_view pixels = GearRows[row];
        for (auto start = pixels.find('1'); start != pixels.npos;) {
            // A run that touches the right edge has no zero after it: `find` gives `npos`, `min`
            // cuts that to 14, and the next search from there ends the loop.
            const auto end = std::min(pixels.find('0', start), pixels.size());
            ui.Box(gear, fmt::format("Gear pixel row {} segment {}", row, start));
            start = pixels.find('1', end);
        }
    }
}

/// The gear of the settings button, which older screens drew as boxes.
void BindSettingsIcon(ScreenBinder& ui, UiRect& gear) {
    // Outside authoring, a gear that already carries an `Image` gets no boxes.
    if (!ui.IsAuthoring()) {
        if (!gear.Get<Image>()) BindLegacySettingsIcon(ui, gear);
        return;
    }
    gear.Add<Image>().SetRaycastTarget(false);
}

bool IsAnyGoalReady(const Economy& game) {
    for (int goal = 0; goal < std::ssize(Economy::Goals); ++goal) {
        if (game.IsGoalReady(goal)) return true;
    }
    return false;
}

void RefreshOrderBadge(Text& badge, int ready) {
    badge.SetText(std::to_string(ready));
    badge.Object().SetActive(ready > 0);
    SceneObject* backing = badge.Object().Parent();
    // The name check keeps any other parent visible, since hiding it would take its remaining
    // children along.
    if (backing->Name() == "Order ready badge background") backing->SetActive(ready > 0);
}

}  // namespace

void PageShortcuts::Bind(ScreenBinder& ui, UiRect& root) {
    decorateRoomButton_ = ui.Button(root, "DecorateRoomButton", "DECORATE  >", [this] { hud_.OpenDecorate(); });
    // The openers of the map, Managers, Goals, Recipes and Help are hidden in both layouts; the dock leads there.
    ui.Button(root, "WorldMapButton", "WORLD MAP  >", [this] { hud_.OpenWorldMap(); });

    // The click handler outlives `Bind`, so it copies `page` rather than referring to the
    // parameter.
    const auto bindOpener = [&](std::string_view name, std::string_view title, Page page) {
        return ui.Button(root, name, title, [this, page] { hud_.OpenPage(page); }).label;
    };
    bindOpener("ManagersButton", "TEAM", Page::Managers);
    goalNav_ = bindOpener("GoalsButton", "GOALS", Page::Goals);
    ordersNav_ = bindOpener("OrdersButton", "ORDERS", Page::Orders);
    bindOpener("QuickRecipesButton", "RECIPES", Page::Recipes);
    bindOpener("HelpButton", "HELP", Page::Journal);

    const LabelledButton settings = ui.Button(root, "SettingsButton", "", [this] { hud_.ToggleSettings(); });
    BindSettingsIcon(ui, ui.Rect(settings.Object(), "Settings gear"));
}

void PageShortcuts::Refresh(const Economy& game) {
    // The Goals opener is hidden in both layouts; its label is written all the same.
    const bool goalReady = IsAnyGoalReady(game);
    goalNav_->SetText(goalReady ? "GOALS +" : "GOALS");
    goalNav_->SetColor(goalReady ? hud_.Palette().gold : hud_.Palette().paper);

    const int readyOrders = game.ReadyOrderCount();
    ordersNav_->SetText(fmt::format("ORDERS · {}", readyOrders));
    const ShopVuruvovGlassLayout* glass = hud_.GlassLayout();
    // The badge vanishes at zero, unlike the opener, which then reads `ORDERS · 0`.
    if (glass && glass->orderReadyBadge) RefreshOrderBadge(*glass->orderReadyBadge, readyOrders);

    // Hidden during a room transition; while the shop is closed it shows but can't be pressed.
    decorateRoomButton_.SetActive(!hud_.IsRoomTransitioning());
    decorateRoomButton_.SetInteractable(game.IsShopOpen());
}

}  // namespace Quorvel::UI
