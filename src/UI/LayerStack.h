#pragma once

#include "UI/Shared/Layer.h"

namespace Quorvel {
class SceneObject;
class UiRect;
}  // namespace Quorvel

namespace Quorvel::UI {

class ShopHud;
struct HudParts;

/// When a layer that shows is moved in front of its siblings. Of two arrangements, the later one in a frame ends in
/// front: each refresh of the HUD, then the tour's own refresh, then the keyboard's cues after the frame.
enum class Arrangement : unsigned {
    Refresh = 1,
    Tour = 2,
    Frame = 4,
};

/// The layers of a `ShopHud`, from the front: one row a layer. Focus, Back, hints, the active popup and the drawing
/// order all read the rows, and nothing else moves a layer to the front.
class LayerStack {
public:
    LayerStack(ShopHud& hud, HudParts& parts) : hud_(hud), parts_(parts) {}

    bool IsShowing(Layer layer) const;
    /// The panel of the frontmost modal layer; null for none.
    UiRect* ActivePopup() const;
    /// Lets the keyboard reach only the frontmost layer that takes it.
    void ConfineFocus() const;
    /// The back key: the frontmost layer that answers it does.
    void Back() const;
    /// Whether a tooltip may show for `target`: it must lie in the frontmost layer that has a say.
    bool AllowsHint(const SceneObject& target) const;

    /// Moves every layer of the arrangement that shows to the front, the backmost first.
    void Arrange(Arrangement arrangement) const;
    /// Moves a layer to the front as it opens, keeping in front of it the layers that share an arrangement with it
    /// and rank in front of it.
    void Raise(Layer layer) const;

private:
    ShopHud& hud_;
    HudParts& parts_;
};

}  // namespace Quorvel::UI
