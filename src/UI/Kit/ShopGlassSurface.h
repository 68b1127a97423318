#pragma once

#include "Engine/Ui/Button.h"
#include "Engine/Ui/Image.h"

namespace Quorvel::UI {

/// The layers of a glass panel or button. A button's edge lights up under the pointer, and its shadow
/// tightens while it is held.
class ShopGlassSurface final : public UiComponent, public HoverHandler, public PressHandler {
public:
    Handle<Image> surface;
    Handle<Image> edge;
    Handle<Image> shadow;
    Handle<Button> button;
    /// The opacity that the surface's sprite was drawn with; it is not applied again.
    float surfaceOpacity = 0.84f;
    Color edgeTint{0.82f, 0.77f, 1, 0.38f};
    Color shadowTint{0.035f, 0.025f, 0.09f, 0.52f};

    void OnPointerEnter() override { Show(true, pressed_); }
    void OnPointerExit() override { Show(false, false); }
    void OnPointerDown(Vec2 screenPoint) override;
    void OnPointerUp(Vec2 /*screenPoint*/) override { Show(hovered_, false); }

private:
    void OnEnable() override { Show(false, false); }
    void OnDisable() override { Show(false, false); }

    bool IsInert() const { return !button || !button->IsInteractable(); }
    void Show(bool hovered, bool pressed);

    bool hovered_ = false;
    bool pressed_ = false;

    QUORVEL_AUTHORED(ShopGlassSurface, UiComponent, surface, edge, shadow, button, surfaceOpacity, edgeTint, shadowTint)
};

}  // namespace Quorvel::UI
