#pragma once

#include "UI/Gameplay/VuruvovTitles.h"
#include "UI/Shared/ScreenBinder.h"

namespace Quorvel::UI {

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
    HudHost& hud_;
    const VuruvovTitles& titles_;
};

}  // namespace Quorvel::UI
