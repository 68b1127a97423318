#pragma once

#include "Engine/Ui/Button.h"

namespace Quorvel::UI {

/// On the gameplay HUD: holds the two room arrows, and keeps them at the edges of the safe area.
class ShopRoomNavigation final : public UiComponent {
public:
    Handle<Button> previousButton;
    Handle<Button> nextButton;
    bool dockToSafeAreaEdges = false;
    /// In the arrow's own units.
    float safeAreaEdgeInset = 24;
    /// A fraction of the safe area's height, from its bottom.
    float verticalPosition = 0.5f;

private:
    enum class Side { Left, Right };

    void OnLateUpdate() override;
    void Dock(const Button* button, Side side) const;

    QUORVEL_AUTHORED(ShopRoomNavigation, UiComponent, previousButton, nextButton, dockToSafeAreaEdges,
                     safeAreaEdgeInset, verticalPosition)
};

}  // namespace Quorvel::UI
