#pragma once

#include "UI/Gameplay/VuruvovTitles.h"
#include "UI/Shared/ScreenBinder.h"

namespace Quorvel::UI {

/// The logo, the location line, the wallet, the save line and the toast.
class ShopHeader {
public:
    ShopHeader(HudHost& hud, const VuruvovTitles& titles) : hud_(hud), titles_(titles) {}

    void Bind(ScreenBinder& ui, UiRect& root);
    void Refresh(const Core::Economy& game);

private:
    HudHost& hud_;
    const VuruvovTitles& titles_;
};

}  // namespace Quorvel::UI
