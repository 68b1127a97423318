#pragma once

#include "Engine/Ui/UiRect.h"
#include "UI/Shared/HudHost.h"

namespace Quorvel::UI {

/// Shows and hides the floating panels of the glass layout. Does nothing in the classic one.
class GlassChrome {
public:
    explicit GlassChrome(HudHost& hud) : hud_(hud) {}

    void Refresh(const Core::Economy& game);

private:
    HudHost& hud_;
};

}  // namespace Quorvel::UI
