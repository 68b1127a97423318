#pragma once

#include "Engine/Ui/UiRect.h"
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

private:
    HudHost& hud_;
};

}  // namespace Quorvel::UI
