#pragma once

// When the gameplay screen's own controls give way to what lies over them.

namespace Quorvel::UI {

class HudHost;

/// Nothing lies over the floor: no splash, scene change, full-screen view or popup.
bool CanUseRoomControls(const HudHost& hud);
/// The same, with the room drawer closed and, in the glass layout, the tour begun.
bool CanNavigateRooms(const HudHost& hud);
bool IsTourFinished(const HudHost& hud);
/// The glass panels must vanish: a full-screen view has taken over, or the tour wants the floor to itself.
bool IsGlassCleared(const HudHost& hud);

}  // namespace Quorvel::UI
