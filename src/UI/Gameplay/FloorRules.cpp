/*
 * Works out from the HUD's current state when floor controls may be used, rooms changed and glass
 * panels shown; nothing is stored between calls.
 */
#include "UI/Gameplay/FloorRules.h"

#include "Core/Economy.h"
#include "Core/TutorialProgress.h"
#include "UI/Shared/HudHost.h"

namespace Quorvel::UI {

bool CanUseRoomControls(const HudHost& hud) {
    return hud.HasSession() && !hud.IsSessionBusy() && !hud.IsScreenCovered() && !hud.IsPopupOpen();
}

bool CanNavigateRooms(const HudHost& hud) {
    // Returning here also ensures that there is a session before Game() is read below.
    if (!CanUseRoomControls(hud) || hud.IsShowing(Layer::RoomPicker)) return false;
    return !hud.UsesVuruvovGlassLayout() || hud.Game().State().tutorialStep > 0;
}

bool IsTourFinished(const HudHost& hud) {
    return hud.Game().State().tutorialStep >= Core::TutorialProgress::CompleteStep;
}

bool IsGlassCleared(const HudHost& hud) {
    return hud.IsSessionBusy() || hud.IsScreenCovered() || !IsTourFinished(hud);
}

}  // namespace Quorvel::UI
