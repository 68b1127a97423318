/*
 * Turns a station number into the room, stall and rectangles that belong to it. Find works out the
 * whole placement from the station's role, and each public function calls it afresh and hands out
 * one field, so the answers agree with one another.
 */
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

// Slot 1 starts at x = 203; 150 of the 160 pixels of pitch are used, which leaves a gap of 10. The
// tab is the stall's bottom 24 rows.
constexpr Placement Stall(int room, int slot) {
    const auto left = static_cast<float>(SlotLeft(slot));
    return {room, slot, {left, 58, 150, 144}, {left, 178, 150, 24}};
}

/// A crafting table or the counter.
constexpr Placement Table(int room, Rect region) {
    return {room, NoSlot, region, {220, 338, 280, 26}};
}

/// By crafting room.
constexpr std::array<Rect, CraftingRoomCount> CraftingTables{{
    {174, 210, 372, 156},
    {178, 187, 364, 179},
    {178, 196, 364, 170},
    {178, 187, 364, 179},
    {178, 196, 364, 170},
}};
constexpr Rect CounterRegion{160, 232, 400, 134};

Placement Find(int station) {
    const Core::Station at = Core::StationAt(station);
    const int room = VisualRoomForCraft(at.craftRoom);
    switch (at.role) {
        case Core::StationRole::Producer: return Stall(room, at.stall);
        case Core::StationRole::CraftingTeam: return Table(room, CraftingTables[at.craftRoom]);
        case Core::StationRole::Counter: return Table(Shopfront, CounterRegion);
        case Core::StationRole::None: break;
    }
    // Slot and rectangles keep their defaults here: -1 and empty.
    return {.room = station < 0 ? PotionLab : Shopfront};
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
