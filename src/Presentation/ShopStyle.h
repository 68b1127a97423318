#pragma once

#include <array>

namespace Quorvel::Presentation {

/// The six view rooms.
enum ViewRoom : int { PotionLab, Scriptorium, StaffWorkshop, Shopfront, EnchantingRoom, CrystalWorkshop };
inline constexpr int ViewRoomCount = 6;

/// The five crafting rooms, named for their goods. The Shopfront is not one, so the numbers differ from `ViewRoom`.
enum CraftingRoom : int { Potions, Scrolls, Staffs, Charms, Crystals };
inline constexpr int CraftingRoomCount = 5;

/// The view room in which a crafting room stands.
constexpr int VisualRoomForCraft(int craftRoom) {
    return craftRoom < Shopfront ? craftRoom : craftRoom + 1;
}

/// The crafting room that a view room shows; -1 for the Shopfront.
constexpr int CraftRoomForVisual(int room) {
    if (room == Shopfront) return -1;
    return room < Shopfront ? room : room - 1;
}

/// `value` if it is one of `count` options, else option 0.
constexpr int Choice(int value, int count) {
    return value >= 0 && value < count ? value : 0;
}

/// The looks of the player's shop manager.
struct MasterLooks {
    int skin = 0;
    int hair = 0;
    int robe = 0;
    int hat = 0;
    int familiar = 0;
    int hairStyle = 0;

    /// The same looks with every unknown option replaced by option 0.
    constexpr MasterLooks InRange() const {
        return {Choice(skin, 6), Choice(hair, 8),     Choice(robe, 6),
                Choice(hat, 5),  Choice(familiar, 5), Choice(hairStyle, 10)};
    }
};

/// The choices that stay with a renderer from one frame to the next. Every value is within its range.
struct ShopStyle {
    static constexpr int FollowShopTheme = -1;
    static constexpr int DecorCount = 10;
    static constexpr int MaxCounterLevel = 500;

    bool customizationEnabled = false;
    std::array<int, ViewRoomCount> customRoomThemes{};
    std::array<int, ViewRoomCount> customRoomDecor{};
    MasterLooks master{};
    int counterLevel = 1;

    /// Whether a decoration stands in the room's corner, in place of its usual prop.
    constexpr bool HasRoomDecor(int room) const {
        return customizationEnabled && room >= 0 && room < ViewRoomCount && customRoomDecor[room] != 0;
    }

    /// The theme that a room shows when the shop's own is `fallback`.
    constexpr int CustomizedTheme(int room, int fallback) const {
        return customizationEnabled && customRoomThemes[room] != FollowShopTheme ? customRoomThemes[room] : fallback;
    }
};

}  // namespace Quorvel::Presentation
