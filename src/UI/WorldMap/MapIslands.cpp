#include "UI/WorldMap/MapIslands.h"

#include <fmt/format.h>

#include <array>

namespace Quorvel::UI {
namespace {

constexpr std::array LocationColours{Color::Hex(0x6A9777), Color::Hex(0x69B5C7), Color::Hex(0xCB8862),
                                     Color::Hex(0xB8A5DC), Color::Hex(0x8C7BD6)};

/// Binds boxes that are placed from an island's corner.
struct Island {
    ScreenBinder& ui;
    const ShopUiPalette& palette;
    UiRect& parent;
    Vec2 corner;

    void Part(std::string_view name, Area area, Color colour) const {
        ui.Box(parent, name, {corner.x + area.x, corner.y + area.y, area.width, area.height}, colour);
    }
    void Part(std::string_view name, int number, Area area, Color colour) const {
        Part(fmt::format("{} {}", name, number), area, colour);
    }
};

void DrawLandAndShop(const Island& island, int location) {
    const ShopUiPalette& palette = island.palette;
    island.Part("Island shadow", location, {7, 74, 186, 34}, Color::Hex(0x141D2C));
    island.Part("Island shore", location, {7, 59, 180, 37}, Color::Hex(0xD7BD8A));
    island.Part("Island land", location, {17, 43, 160, 45}, LocationColours[location]);
    island.Part("Island crown", location, {35, 29, 124, 31}, LocationColours[location]);
    island.Part("Shop walls", location, {64, 16, 66, 62}, Color::Hex(0xF0DDB9));
    island.Part("Shop roof base", location, {54, 12, 86, 13}, palette.menuRose);
    island.Part("Shop roof mid", location, {65, 1, 64, 13}, palette.menuRose);
    island.Part("Shop roof tip", location, {80, -9, 34, 12}, palette.menuRose);
    island.Part("Shop door", location, {88, 47, 21, 31}, palette.menuCard);
    island.Part("Shop window", location, {69, 33, 14, 17}, palette.gold);
    island.Part("Shop window two", location, {113, 33, 12, 17}, palette.gold);
}

void DrawForest(const Island& island) {
    for (int tree = 0; tree < 2; ++tree) {
        const auto x = static_cast<float>(31 + 120 * tree);
        island.Part("Tree trunk", tree, {x + 7, 38, 8, 39}, Color::Hex(0x815C4C));
        island.Part("Tree leaves", tree, {x - 2, 22, 26, 32}, Color::Hex(0x38675A));
        island.Part("Tree top", tree, {x + 5, 13, 12, 11}, island.palette.mint);
    }
}

void DrawHarbour(const Island& island) {
    island.Part("Harbour dock", {-2, 68, 56, 13}, Color::Hex(0xAA825A));
    for (int plank = 0; plank < 4; ++plank) {
        island.Part("Dock plank", plank, {static_cast<float>(12 * plank), 69, 3, 13}, Color::Hex(0xE0B57A));
    }
    island.Part("Lighthouse", {153, 17, 16, 60}, island.palette.paper);
    island.Part("Lighthouse light", {149, 12, 24, 12}, island.palette.gold);
    island.Part("Sail", {22, 30, 19, 26}, island.palette.paper);
}

void DrawEmberCamp(const Island& island) {
    island.Part("Ember tent", {11, 33, 39, 34}, Color::Hex(0xB95B50));
    island.Part("Ember awning", {5, 27, 51, 13}, island.palette.gold);
    island.Part("Lava vent", {148, 50, 25, 26}, Color::Hex(0x8F4E4E));
    island.Part("Lava glow", {154, 38, 13, 23}, island.palette.gold);
}

void DrawCrystalTowers(const Island& island) {
    island.Part("Cloud left", {-5, 69, 52, 19}, island.palette.paper);
    island.Part("Cloud right", {150, 69, 52, 19}, island.palette.paper);
    for (int tower = 0; tower < 2; ++tower) {
        const auto x = static_cast<float>(28 + 126 * tower);
        island.Part("Crystal tower", tower, {x, 25, 15, 46}, island.palette.lilac);
        island.Part("Crystal point", tower, {x + 4, 14, 7, 13}, island.palette.paper);
    }
}

}  // namespace

void DrawMapIsland(ScreenBinder& ui, const ShopUiPalette& palette, UiRect& parent, Vec2 corner, int location) {
    constexpr std::array Scenery{DrawForest, DrawHarbour, DrawEmberCamp, DrawCrystalTowers, DrawCrystalTowers};
    const Island island{ui, palette, parent, corner};
    DrawLandAndShop(island, location);
    Scenery[location](island);
}

}  // namespace Quorvel::UI
