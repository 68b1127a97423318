#include "UI/Gameplay/PageShortcuts.h"

#include <fmt/format.h>

#include <array>

#include "Core/Economy.h"
#include "UI/Shared/ShopUiIcons.h"
#include "UI/Shared/ShopVuruvovGlassLayout.h"

namespace Quorvel::UI {
namespace {

using Core::Economy;

constexpr float GearSize = 32;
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
void BindLegacySettingsIcon(ScreenBinder& ui, UiRect& gear, Color colour) {
    const float unit = GearSize / GearRows.size();
    for (int row = 0; row < std::ssize(GearRows); ++row) {
        const std::string_view pixels = GearRows[row];
        for (auto start = pixels.find('1'); start != pixels.npos;) {
            const auto end = std::min(pixels.find('0', start), pixels.size());
            ui.Box(gear, fmt::format("Gear pixel row {} segment {}", row, start),
                   {start * unit, row * unit, (end - start) * unit, unit}, colour);
            start = pixels.find('1', end);
        }
    }
}

void DrawSettingsIcon(ScreenBinder& ui, UiRect& gear, Color colour) {
    if (!ui.IsAuthoring()) {
        if (!gear.Get<Image>()) BindLegacySettingsIcon(ui, gear, colour);
        return;
    }
    Image& icon = gear.Add<Image>();
    icon.SetSprite(ShopUiIcons::Load("settings-cog"));
    icon.SetColor(colour);
    icon.SetPreserveAspect(true);
    icon.SetRaycastTarget(false);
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
    if (backing->Name() == "Order ready badge background") backing->SetActive(ready > 0);
}

}  // namespace

void PageShortcuts::Bind(ScreenBinder& ui, UiRect& root) {
    const ShopUiPalette& palette = hud_.Palette();
    decorateRoomButton_ = ui.Button(root, "DecorateRoomButton", "DECORATE  >", {1320, 884, 184, 40}, palette.lilac,
                                    [this] { hud_.OpenDecorate(); });
    ui.Button(
        root, "WorldMapButton", "WORLD MAP  >", {96, 884, 184, 40}, palette.raised, [this] { hud_.OpenWorldMap(); },
        15);

    const auto bindOpener = [&](std::string_view name, std::string_view title, float x, Color colour, Page page,
                                int size) {
        return ui
            .Button(
                root, name, title, {x, 88, 260, 44}, colour, [this, page] { hud_.OpenPage(page); }, size)
            .label;
    };
    bindOpener("ManagersButton", "TEAM", 80, palette.raised, Page::Managers, 15);
    goalNav_ = bindOpener("GoalsButton", "GOALS", 356, palette.panel, Page::Goals, 15);
    ordersNav_ = bindOpener("OrdersButton", "ORDERS", 632, palette.gold, Page::Orders, 15);
    bindOpener("QuickRecipesButton", "RECIPES", 908, palette.panel, Page::Recipes, 16);
    bindOpener("HelpButton", "HELP", 1184, palette.panel, Page::Journal, 16);

    const LabelledButton settings =
        ui.Button(root, "SettingsButton", "", {1472, 12, 48, 48}, palette.panel, [this] { hud_.ToggleSettings(); });
    DrawSettingsIcon(ui, ui.Rect(settings.Object(), "Settings gear", {8, 8, GearSize, GearSize}), palette.paper);
}

void PageShortcuts::Refresh(const Economy& game) {
    const bool goalReady = IsAnyGoalReady(game);
    goalNav_->SetText(goalReady ? "GOALS +" : "GOALS");
    goalNav_->SetColor(goalReady ? hud_.Palette().gold : hud_.Palette().paper);

    const int readyOrders = game.ReadyOrderCount();
    ordersNav_->SetText(fmt::format("ORDERS · {}", readyOrders));
    const ShopVuruvovGlassLayout* glass = hud_.GlassLayout();
    if (glass && glass->orderReadyBadge) RefreshOrderBadge(*glass->orderReadyBadge, readyOrders);

    decorateRoomButton_.SetActive(!hud_.IsRoomTransitioning());
    decorateRoomButton_.SetInteractable(game.IsShopOpen());
}

}  // namespace Quorvel::UI
