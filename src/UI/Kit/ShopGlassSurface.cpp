/*
 * Repaints a control's edge and shadow from its hover and press state. With a button that is
 * missing or not interactable, both keep their resting tints, though hovering is still remembered.
 */
#include "UI/Kit/ShopGlassSurface.h"

namespace Quorvel::UI {

namespace {

constexpr float HoverEdgeGain = 0.13f;
constexpr float PressEdgeGain = 0.08f;
constexpr float PressShadowFactor = 0.55f;

}  // namespace

void ShopGlassSurface::OnPointerDown(Vec2 /*screenPoint*/) {
    if (!IsInert()) Show(hovered_, true);
}

void ShopGlassSurface::Show(bool hovered, bool pressed) {
    hovered_ = hovered;
    pressed_ = pressed;
    const bool lit = hovered && !IsInert();
    const bool sunk = pressed && !IsInert();
    if (edge) {
        // The default edge alpha of 0.38 becomes 0.51 under the pointer and 0.59 when held there.
        const float alpha = edgeTint.a + (lit ? HoverEdgeGain : 0) + (sunk ? PressEdgeGain : 0);
        edge->SetColor(edgeTint.WithAlpha(Clamp01(alpha)));
    }
    if (shadow) shadow->SetColor(shadowTint.WithAlpha(shadowTint.a * (sunk ? PressShadowFactor : 1)));
}

}  // namespace Quorvel::UI
