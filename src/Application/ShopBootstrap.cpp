#include "Application/ShopBootstrap.h"

#include "Application/ShopApp.h"

namespace Quorvel {

void ShopBootstrap::OnStart() {
    if (ShopApp* session = ShopApp::EnsureInitialized(sessionTemplate)) session->ShowMainMenu();
}

}  // namespace Quorvel
