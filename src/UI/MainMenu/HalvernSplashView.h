#pragma once

#include <functional>

#include "Engine/Ui/UiRect.h"

namespace Quorvel::UI {

/// The maker's mark, shown over the title menu once per launch.
class HalvernSplashView final : public UiComponent {
public:
    /// False when it was skipped; `finished` has then run already.
    bool PlayOnce(std::function<void()> finished, bool skipForVerification);
    bool IsShowing() const;
};

}  // namespace Quorvel::UI
