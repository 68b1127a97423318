#pragma once

#include <array>
#include <functional>
#include <string>

#include "Core/Catalogue.h"
#include "UI/Gameplay/VuruvovTitles.h"
#include "UI/Kit/ScreenBinder.h"

namespace Quorvel::UI {

/// The stations from this one on are authored by hand and held by `ShopV017Controls`, which the screen wires
/// after the binding pass; their objects carry the same names as the others'.
inline constexpr int FirstExtraStation = 23;
/// In pixels of the shopfront's picture.
inline constexpr Rect OrderBoardRegion{36, 239, 110, 83};

std::string TapTargetName(int station);
/// The name button on a station's tab.
std::string StationButtonName(int station);

/// What can be tapped on the floor: the stations, the order board and the managers.
class FloorControls {
public:
    FloorControls(HudHost& hud, const VuruvovTitles& titles) : hud_(hud), titles_(titles) {}

    void Bind(ScreenBinder& ui, UiRect& root);
    void Initialize();
    void Refresh(const Core::Economy& game);

    /// Null for an unknown station.
    UiRect* StationButton(int station) const;
    UiRect* TapTarget(int station) const;

private:
    struct Station {
        LabelledButton tab;
        Button* tapTarget = nullptr;
    };
    struct RoomManager {
        LabelledButton button;
        UiRect* nameplate = nullptr;
        Text* line = nullptr;
    };

    void BindStations(ScreenBinder& ui, UiRect& root);
    /// What a tap on the station's tab or target does.
    std::function<void()> Inspect(int station);
    void BuildRoomManagers(ScreenBinder& ui, UiRect& root);
    bool Shows(int room) const;
    void RefreshStation(const Core::Economy& game, int station) const;
    void RefreshManager(const Core::Economy& game, int manager) const;

    HudHost& hud_;
    const VuruvovTitles& titles_;
    std::array<Station, Runtime::ShopStations::StationCount> stations_;
    std::array<RoomManager, Core::Catalogue::ManagerCount> managers_;
    LabelledButton orderBoard_;
};

}  // namespace Quorvel::UI
