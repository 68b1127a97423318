/*
 * Starts the session and shows the title menu, or does nothing without a session.
 */
#include "Application/ShopBootstrap.h"

#include "Application/ShopApp.h"

namespace Quorvel::Runtime {

void ShopBootstrap::OnStart() {
    if (ShopApp* session = ShopApp::EnsureInitialized(Scene(), sessionTemplate)) session->ShowMainMenu();
}

}  // namespace Quorvel::Runtime
