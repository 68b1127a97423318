/*
 * Puts the tappable things on the floor: stations, order board and managers. Setup takes two
 * passes: Bind makes the buttons for stations below FirstExtraStation, and Initialize fills the
 * remaining slots from the hand-authored controls, so Refresh, which walks every slot, needs both
 * to have run. Refresh shows only what belongs to the active room and hides everything while rooms
 * are changing. Taps go back through the HUD: a station is inspected, the board opens the orders
 * page and a manager casts a boost.
 */
#include "UI/Gameplay/FloorControls.h"

#include <fmt/format.h>

#include "Application/ShopApp.h"
#include "Base/Utf8.h"
#include "Core/Economy.h"
#include "Presentation/PixelWorkshop.h"
#include "UI/Gameplay/StationTab.h"
#include "UI/Layout/ShopV017Controls.h"
#include "UI/Shared/HudText.h"
#include "UI/Shared/ShopRooms.h"

namespace Quorvel::UI {
namespace {

using Core::Economy;
using Presentation::PixelWorkshop;
namespace ShopStations = Runtime::ShopStations;

// The hand-authored stations are the last ones of the table, one for each place in the holder.
static_assert(FirstExtraStation + std::tuple_size_v<decltype(ShopV017Controls::extraStationButtons)> ==
                  ShopStations::StationCount,
              "The stations from FirstExtraStation (UI/Gameplay/FloorControls.h) to the end of the station table "
              "(Core/Stations.h) are authored by hand, and ShopV017Controls (UI/Layout/ShopV017Controls.h) holds "
              "each one's tab, tap target and label: lengthen its extraStationButtons, extraTapTargets and "
              "extraStationLabels by each station added to the table.");

/// A product that this location does not offer has no stall, unless the shop already makes it.
bool HasStall(const Economy& game, int station) {
    const Core::Station at = Core::StationAt(station);
    // Stations that produce nothing pass at once, so the recipe index is used only where there is
    // a recipe.
    return !at.IsProducer() || game.IsRecipeOffered(at.recipe) || game.State().recipes[at.recipe].unlocked;
}

// A hired manager is at work in the shop room whenever the shop is open, but elsewhere only once
// that room is open too. The shop room is tested first, so only other rooms are mapped to a craft
// room.
bool IsAtWork(const Economy& game, int manager) {
    if (!game.IsShopOpen() || !game.State().managers[manager].hired) return false;
    const int room = PixelWorkshop::ManagerRoom(manager);
    return room == ShopRoom || game.IsRoomOpen(CraftRoomForVisual(room));
}

}  // namespace

// Names follow the station index: 0 to 5 are plots, 6 to 13 take the fixed names, and later ones
// are producers. Station 5 is Plot5Button, 6 is ProcessingButton, 13 takes Names[7],
// CrystalCraftingButton, and 14 is Producer14Button. A name inserted in the array would shift
// those behind it to other stations.
std::string TapTargetName(int station) {
    constexpr int FirstNamed = 6;
    constexpr std::array Names{"ProcessingButton",      "RetailButton",         "ScrollCraftingButton",
                               "StaffCraftingButton",   "CharmMaterialButton",  "CharmCraftingButton",
                               "CrystalMaterialButton", "CrystalCraftingButton"};
    if (station < FirstNamed) return fmt::format("Plot{}Button", station);
    if (station - FirstNamed < std::ssize(Names)) return Names[station - FirstNamed];
    return fmt::format("Producer{}Button", station);
}

std::string StationButtonName(int station) {
    return fmt::format("Station{}Button", station);
}

void FloorControls::Bind(ScreenBinder& ui, UiRect& root) {
    BindStations(ui, root);
    orderBoard_ = ui.Button(root, "OrderBoardButton", "", [this] { hud_.OpenPage(Page::Orders); });
    BuildRoomManagers(ui, root);
}

void FloorControls::BindStations(ScreenBinder& ui, UiRect& root) {
    // Neighbouring stations overlap, so every tab must lie in front of every tap target.
    for (int station = 0; station < FirstExtraStation; ++station) {
        stations_[station].tapTarget = ui.Button(root, TapTargetName(station), "", Inspect(station)).button;
    }
    for (int station = 0; station < FirstExtraStation; ++station) {
        stations_[station].tab = ui.Button(root, StationButtonName(station), "", Inspect(station));
    }
}

std::function<void()> FloorControls::Inspect(int station) {
    return [this, station] { hud_.InspectStation(station); };
}

void FloorControls::BuildRoomManagers(ScreenBinder& ui, UiRect& root) {
    for (int manager = 0; manager < Economy::ManagerCount; ++manager) {
        const auto cast = [this, manager] {
            // The floor is redrawn only when the app reports that the boost went through.
            if (hud_.App().Act(Verbs::Boost, manager)) hud_.RequestFloorRedraw();
        };
        // These names alias the slot in managers_, so assigning to them fills the fields that
        // RefreshManager reads later.
        auto& [button, nameplate, line] = managers_[manager];
        button = ui.Button(root, fmt::format("ManagerWorld{}Button", manager), "", cast);
        nameplate = &ui.Box(root, fmt::format("Manager nameplate {}", manager));
        line = &ui.Label(*nameplate, "Manager name and spell");
    }
}

// Fills the slots that BindStations leaves empty: extra 0 becomes station 23, extra 1 station 24,
// and so on. Until then their tapTarget is null, and RefreshStation needs it set.
void FloorControls::Initialize() {
    const ShopV017Controls& controls = *hud_.Object().Get<ShopV017Controls>();
    for (int extra = 0; extra < std::ssize(controls.extraStationButtons); ++extra) {
        const int station = FirstExtraStation + extra;
        Station& wired = stations_[station];
        wired = {{controls.extraStationButtons[extra], &*controls.extraStationLabels[extra]},
                 controls.extraTapTargets[extra]};
        wired.tab.button->SetListener(Inspect(station));
        wired.tapTarget->SetListener(Inspect(station));
    }
}

void FloorControls::Refresh(const Economy& game) {
    for (int station = 0; station < ShopStations::StationCount; ++station) RefreshStation(game, station);
    for (int manager = 0; manager < Economy::ManagerCount; ++manager) RefreshManager(game, manager);

    const int ready = game.ReadyOrderCount();
    orderBoard_.SetActive(Shows(ShopRoom));
    orderBoard_.SetText(ready > 0 ? fmt::format("ORDERS\n{} READY", ready)
                                  : fmt::format("ORDERS\n{} REQUESTS", Economy::OrderSlotCount));
}

bool FloorControls::Shows(int room) const {
    // False for every room during a transition, so the floor's controls stay away until the change
    // is over.
    return room == hud_.ActiveRoom() && !hud_.IsRoomTransitioning();
}

void FloorControls::RefreshStation(const Economy& game, int station) const {
    const auto& [tab, tapTarget] = stations_[station];
    const bool visible = Shows(PixelWorkshop::RoomForStation(station)) && HasStall(game, station);
    tab.SetActive(visible);
    tapTarget->Object().SetActive(visible);
    // A hidden station's tab is not repainted; it catches up on the first Refresh that shows it.
    if (!visible) return;
    RefreshStationTab(hud_, station, tab,
                      titles_.vuruvovLayout ? titles_.vuruvovStationTitles[station].Get() : nullptr);
}

// A running boost comes first and shows its time left; otherwise a manager who can cast reads
// CAST, and one who cannot shows the cooldown. Since canCast includes shown, a hidden button is
// never interactable.
void FloorControls::RefreshManager(const Economy& game, int manager) const {
    const auto& [button, nameplate, line] = managers_[manager];
    const bool shown = Shows(PixelWorkshop::ManagerRoom(manager)) && IsAtWork(game, manager);
    const bool canCast = shown && game.CanActivateManager(manager);
    button.SetActive(shown);
    button.SetInteractable(canCast);
    nameplate->SetActive(shown);
    if (!shown) return;

    const auto write = [&, text = line](std::string_view spell, Color colour) {
        text->SetText(fmt::format("{}  {}", Utf8::ToUpper(Economy::ManagerDefinitions[manager].name), spell));
        text->SetColor(colour);
    };
    const auto& state = game.State().managers[manager];
    if (state.activeRemaining > 0) {
        write(FormatDuration(state.activeRemaining), hud_.Palette().gold);
    } else if (canCast) {
        write("CAST", hud_.Palette().mint);
    } else {
        write(FormatDuration(state.cooldownRemaining), hud_.Palette().muted);
    }
}

UiRect* FloorControls::StationButton(int station) const {
    return ShopStations::IsStation(station) ? &stations_[station].tab.Object() : nullptr;
}

// For the hand-authored stations this needs Initialize to have run, since their target is null
// before it.
UiRect* FloorControls::TapTarget(int station) const {
    return ShopStations::IsStation(station) ? &stations_[station].tapTarget->Object() : nullptr;
}

}  // namespace Quorvel::UI
