#include "UI/MainMenu/HalvernSplashView.h"

namespace Quorvel::UI {

bool HalvernSplashView::PlayOnce(std::function<void()> /*finished*/, bool /*skipForVerification*/) {
    return false;
}

bool HalvernSplashView::IsShowing() const {
    return false;
}

}  // namespace Quorvel::UI
