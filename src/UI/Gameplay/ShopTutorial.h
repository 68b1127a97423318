#pragma once

#include "Engine/Ui/UiRect.h"
#include "UI/Shared/HudHost.h"

namespace Quorvel::UI {

/// The guided opening tour: its welcome card, step callout and focus frame.
class ShopTutorial final : public UiComponent {
public:
    /// Both run inside the HUD's pass over its binding table.
    void Initialize(ShopApp* owner, HudHost& hud);
    void CreateAuthoringLayout(HudHost& hud);
    void Refresh();
    /// The callout while it shows; null otherwise.
    UiRect* ActiveGuide() const;
};

}  // namespace Quorvel::UI
