/*
 * Tests the session first, then the shop's progress, and last whatever may cover the screen.
 */
#include "UI/Shared/OverlayRules.h"

#include "Application/ShopApp.h"
#include "Core/Economy.h"
#include "Core/TutorialProgress.h"
#include "UI/Shared/HudHost.h"

namespace Quorvel::UI {

bool IsShopInView(const HudHost& hud) {
    // App() throws without a session, so HasSession guards it here and the busy test below.
    const auto game = hud.HasSession() ? hud.App().SharedGame() : nullptr;
    if (!game || !game->IsShopOpen() || game->State().tutorialStep < Core::TutorialProgress::CompleteStep) return false;
    return !hud.IsSessionBusy() && !hud.IsRoomTransitioning() && !hud.IsScreenCovered();
}

}  // namespace Quorvel::UI
