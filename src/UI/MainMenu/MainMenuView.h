#pragma once

#include "Engine/Ui/Button.h"
#include "UI/Shared/HudHost.h"

namespace Quorvel::UI {

/// The title menu.
class MainMenuView final : public UiComponent {
public:
    void Initialize(HudHost* host);
    void RefreshView();
    void DisposeView();
    void CreateDefaultLayout();
    bool HasRequiredBindings() const;
    UiRect* Root() const;
    Button* PlayButton() const;
};

}  // namespace Quorvel::UI
