#include "Presentation/StationLayout.h"

#include <array>

#include "Presentation/ShopStyle.h"

namespace Quorvel::Presentation {
namespace {

constexpr int NoSlot = -1;

struct Placement {
    int room = 0;
    int slot = NoSlot;
    Rect region{};
    Rect tab{};
};

constexpr Placement Stall(int room, int slot) {
    const auto left = static_cast<float>(SlotLeft(slot));
    return {room, slot, {left, 58, 150, 144}, {left, 178, 150, 24}};
}

/// A crafting table or the counter.
constexpr Placement Table(int room, Rect region) {
    return {room, NoSlot, region, {220, 338, 280, 26}};
}

// clang-format off
constexpr std::array<Placement, 26> Stations{
    Stall(PotionLab, 0), Stall(PotionLab, 1), Stall(PotionLab, 2), Stall(PotionLab, 3),  // 0-3
    Stall(Scriptorium, 0),                                                               // 4
    Stall(StaffWorkshop, 0),                                                             // 5
    Table(PotionLab, {174, 210, 372, 156}),                                              // 6
    Table(Shopfront, {160, 232, 400, 134}),                                              // 7
    Table(Scriptorium, {178, 187, 364, 179}),                                            // 8
    Table(StaffWorkshop, {178, 196, 364, 170}),                                          // 9
    Stall(EnchantingRoom, 0), Table(EnchantingRoom, {178, 187, 364, 179}),               // 10-11
    Stall(CrystalWorkshop, 0), Table(CrystalWorkshop, {178, 196, 364, 170}),             // 12-13
    Stall(Scriptorium, 1), Stall(Scriptorium, 2), Stall(Scriptorium, 3),                 // 14-16
    Stall(StaffWorkshop, 1), Stall(StaffWorkshop, 2), Stall(StaffWorkshop, 3),           // 17-19
    Stall(EnchantingRoom, 1), Stall(EnchantingRoom, 2), Stall(EnchantingRoom, 3),        // 20-22
    Stall(CrystalWorkshop, 1), Stall(CrystalWorkshop, 2), Stall(CrystalWorkshop, 3),     // 23-25
};
// clang-format on

Placement Find(int station) {
    if (station < 0) return {.room = PotionLab};
    if (station >= std::ssize(Stations)) return {.room = Shopfront};
    return Stations[station];
}

}  // namespace

int RoomForStation(int station) {
    return Find(station).room;
}

int CatalogSlot(int station) {
    const Placement placement = Find(station);
    return placement.room == PotionLab ? NoSlot : placement.slot;
}

Rect StationRegion(int station) {
    return Find(station).region;
}

Rect StationTabRegion(int station) {
    return Find(station).tab;
}

}  // namespace Quorvel::Presentation
