/*
 * Places ten managers in their rooms and draws those who are hired and whose room is open. A
 * manager's number is its index in the table, and the same number indexes the hired flags and the
 * boosts. The lookups check that number first and give a fallback for an unknown one. Drawing goes
 * from the visibility test through the room filter to the figure, whose spell is split into a part
 * behind it and a part in front.
 */
#include "Presentation/ResidentManagers.h"

#include <array>
#include <cmath>

#include "Presentation/Canvas.h"
#include "Presentation/Frame.h"
#include "Presentation/ManagerSpells.h"
#include "Presentation/Palette.h"
#include "Presentation/Workers.h"

namespace Quorvel::Presentation {
namespace {

// `x` is the centre of the figure and `feet` its ground line; the pedestal, staff, spell and
// strips are all placed from these two.
struct Resident {
    ViewRoom room;
    int x;
    int feet;
    // Index into the tile atlas, used only when the canvas has one.
    int tile;
    Color32 spellColor;
    SpellCharm charm;
};

constexpr std::array<Resident, 10> Residents{{
    {PotionLab, 143, 261, 112, Mint, SpellCharm::Leaf},                       // Fern
    {PotionLab, 563, 247, 100, Lilac, SpellCharm::Bubble},                    // Pip
    {Shopfront, 95, 176, 85, Gold, SpellCharm::Coin},                         // Moth
    {Scriptorium, 130, 355, 99, Blue, SpellCharm::Hourglass},                 // Orla
    {StaffWorkshop, 144, 355, 111, Teal, SpellCharm::Crate},                  // Bramble
    {Shopfront, 225, 176, 87, Pink, SpellCharm::Coin},                        // Nyx
    {EnchantingRoom, 149, 355, 84, LightGold, SpellCharm::SunGem},            // Cinder
    {CrystalWorkshop, 548, 247, 86, Lilac, SpellCharm::RuneCrystal},          // Vesper
    {Shopfront, 485, 176, 98, Gold, SpellCharm::Sparkle},                     // Solstice
    {Shopfront, 615, 176, 110, C(190, 155, 233), SpellCharm::DoubleDiamond},  // Astra
}};

/// By view room: how many recipes, taken in order, are unlocked when it opens.
constexpr std::array<int, ViewRoomCount> RoomMaterialThreshold{1, 5, 6, 1, 7, 8};

bool IsResident(int manager) {
    return manager >= 0 && manager < std::ssize(Residents);
}

/// A strip as wide as the manager's spell that starts `below` the feet.
Rect StripAt(int manager, int below, float height) {
    // The empty result also keeps the table from being read out of range.
    if (!IsResident(manager)) return {};
    const Resident& resident = Residents[manager];
    return {static_cast<float>(resident.x - 28), static_cast<float>(resident.feet + below), 56, height};
}

void DrawPedestal(Canvas& canvas, const Resident& resident) {
    canvas.Ellipse(resident.x, resident.feet - 2, 19, 4, Deep);
    canvas.Ellipse(resident.x, resident.feet - 3, 16, 3, Darken(resident.spellColor, 72));
    canvas.Rect(resident.x - 10, resident.feet - 1, 21, 1, resident.spellColor);
}

void DrawRestingStaff(Canvas& canvas, const Resident& resident) {
    const int tipX = resident.x + 18;
    const int tipY = resident.feet - 25;
    DrawStaffShaft(canvas, resident.x, resident.feet, tipX, tipY, WoodLight);
    canvas.Circle(tipX, tipY, 3, Steel);
    canvas.P(tipX, tipY - 1, resident.spellColor);
}

void DrawResidentManager(Canvas& canvas, const Frame& frame, int manager, bool casting) {
    const Resident& resident = Residents[manager];
    // Each manager has a start and a pace of its own, so that neighbours never cast in unison.
    const double phase = 0.83 * manager + (0.06 * manager + 1.9) * frame.Seconds();
    const Spell spell{resident.x, resident.feet, resident.spellColor, resident.charm, phase};

    DrawPedestal(canvas, resident);
    // Must come before the figure, which would otherwise be covered by this half of the spell.
    if (casting) DrawSpellBehind(canvas, spell);
    if (canvas.HasAtlas()) {
        canvas.BlitTile(resident.tile, resident.x - 16, resident.feet - 32, 2);
    } else {
        // Without an atlas a generic worker stands in, told apart by its coat and by one of two
        // skins chosen by odd or even number.
        Worker(canvas, frame, resident.x, resident.feet, {.coat = resident.spellColor, .skin = manager % 2});
    }
    if (casting) {
        DrawSpellInFront(canvas, spell);
    } else {
        DrawRestingStaff(canvas, resident);
    }
}

}  // namespace

int ManagerRoom(int manager) {
    return IsResident(manager) ? Residents[manager].room : -1;
}

// Runs from 42 above the feet to 14 below, so it includes the label strip. Manager 0 gets x 115, y
// 219, 56 by 56, and its label starts at y 263.
Rect ManagerRegion(int manager) {
    return StripAt(manager, -42, 56);
}

Rect ManagerLabelRegion(int manager) {
    return StripAt(manager, 2, 12);
}

int ManagerPortraitTile(int manager) {
    return IsResident(manager) ? Residents[manager].tile : -1;
}

Color32 ManagerSpellColor(int manager) {
    // An unknown manager gets the last resident's colour, as there is no empty value to return.
    return (IsResident(manager) ? Residents[manager] : Residents.back()).spellColor;
}

bool IsManagerVisible(int manager, int unlocked, std::span<const bool> hired) {
    // IsResident has to be tested first: for an unknown manager the room is -1, which must not
    // index the thresholds.
    return IsResident(manager) && EntryOr(hired, manager) && unlocked >= RoomMaterialThreshold[ManagerRoom(manager)];
}

// Tests only the recipe that completes the threshold: for a threshold of 5 that is entry 4. A
// missing entry counts as locked.
bool IsManagerVisible(int manager, std::span<const bool> unlockedRecipes, std::span<const bool> hired) {
    return IsResident(manager) && EntryOr(hired, manager) &&
           EntryOr(unlockedRecipes, RoomMaterialThreshold[ManagerRoom(manager)] - 1);
}

void DrawResidentManagers(Canvas& canvas, const Frame& frame) {
    for (int manager = 0; manager < std::ssize(Residents); ++manager) {
        // Flags win over the count whenever they are present, so an empty list hides everyone.
        const bool visible = frame.unlockedRecipes
                                 ? IsManagerVisible(manager, *frame.unlockedRecipes, frame.managerHired)
                                 : IsManagerVisible(manager, frame.unlocked, frame.managerHired);
        if (!visible || ManagerRoom(manager) != frame.room) continue;
        const double boost = EntryOr(frame.managerBoostRemaining, manager);
        // NaN fails the first test and infinity the second, so neither counts as a running boost.
        DrawResidentManager(canvas, frame, manager, boost > 0 && std::isfinite(boost));
    }
}

}  // namespace Quorvel::Presentation
