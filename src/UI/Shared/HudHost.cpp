#include "UI/Shared/HudHost.h"

#include "Application/ShopApp.h"

namespace Quorvel::UI {

const Core::Economy& HudHost::Game() const {
    return App().Game();
}

bool HudHost::IsSessionBusy() const {
    return App().IsSplashShowing() || App().IsTransitioning();
}

void HudHost::EnterShop() {
    if (!HasSession() || IsScreenCovered()) return;
    CloseTransientUi();
    App().EnterShop();
}

void HudHost::ShowMainMenu() {
    if (!HasSession()) return;
    CloseTransientUi();
    EndRoomTransition();
    App().ShowMainMenu();
}

}  // namespace Quorvel::UI
