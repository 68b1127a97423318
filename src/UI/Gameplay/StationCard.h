#pragma once

#include "Engine/Ui/UiRect.h"
#include "UI/Gameplay/ShopStationSelection.h"
#include "UI/Shared/HudHost.h"

namespace Quorvel::UI {

/// The small read-only card that a tap on a station opens in the classic layout.
class StationCard {
public:
    explicit StationCard(HudHost& hud) : hud_(hud) {}

    void Initialize();
    void Refresh(const Core::Economy& game);

    /// Selects the station and shows its card, or in the glass layout its page.
    void Inspect(int station);
    void Dismiss();
    bool IsOpen() const;
    UiRect* Panel() const;

private:
    void OpenSelectedStationUpgrade() const;
    void OpenSelectedWorkshopOptions() const;
    void Describe(const Core::Economy& game, int station) const;

    HudHost& hud_;
    Handle<ShopStationSelection> card_;
    bool selectionRequested_ = false;
};

}  // namespace Quorvel::UI
