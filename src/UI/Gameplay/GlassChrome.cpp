/*
 * Applies the glass layout's visibility rules on each Refresh, and does nothing when the HUD has
 * no such layout.
 */
#include "UI/Gameplay/GlassChrome.h"

#include "Core/Economy.h"
#include "UI/Gameplay/FloorRules.h"
#include "UI/Layout/ShopVuruvovGlassLayout.h"

namespace Quorvel::UI {

void GlassChrome::Refresh(const Core::Economy& game) {
    const ShopVuruvovGlassLayout* glass = hud_.GlassLayout();
    if (!glass) return;

    for (const Handle<UiRect>& element : glass->hiddenHudElements) {
        if (element) element->SetActive(false);
    }
    if (glass->tutorialMenuButton) {
        // The menu button appears only during the tour itself: after step 0 and before the
        // complete step.
        const bool touring = game.State().tutorialStep > 0 && !IsTourFinished(hud_);
        glass->tutorialMenuButton->Object().SetActive(touring && CanUseRoomControls(hud_));
    }

    const bool cleared = IsGlassCleared(hud_);
    // A popup, the room drawer or a room change leaves the panels visible but out of reach of
    // taps; only clearing makes them transparent as well.
    const bool interactive =
        !cleared && !hud_.IsPopupOpen() && !hud_.IsShowing(Layer::RoomPicker) && !hud_.IsRoomTransitioning();
    for (const Handle<UiGroup>& group : glass->gameplayChrome) {
        if (!group) continue;
        group->alpha = cleared ? 0 : 1;
        group->interactable = group->blocksRaycasts = interactive;
    }
}

}  // namespace Quorvel::UI
