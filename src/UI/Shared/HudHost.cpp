/*
 * Answers two questions about the session through App(), which throws when there is none.
 */
#include "UI/Shared/HudHost.h"

#include "Application/ShopApp.h"

namespace Quorvel::UI {

const Core::Economy& HudHost::Game() const {
    return App().Game();
}

bool HudHost::IsSessionBusy() const {
    return App().IsSplashShowing() || App().IsTransitioning();
}

}  // namespace Quorvel::UI
