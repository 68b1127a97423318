#pragma once

#include <vector>

#include "Engine/Ui/UiRect.h"

namespace Quorvel {

/// Makes its rectangle cover the screen and has everything under it drawn. Canvases do not nest.
class UiCanvas final : public UiComponent {
public:
    /// A canvas of a higher order is in front.
    int sortingOrder = 0;

    /// Pixels to a unit: the scaler's factor, or 1 without one.
    float ScaleFactor() const { return Object().ScaleFactor(); }

private:
    void Link(UiRect& rect) override { rect.canvas_ = this; }

    QUORVEL_AUTHORED(UiCanvas, UiComponent, sortingOrder)
};

/// Beside a canvas, lets the pointer hit what is on it.
class UiRaycaster final : public UiComponent {};

/// Fades or switches off its object and everything under it. Nested groups all apply.
class UiGroup final : public UiComponent {
public:
    float alpha = 1;
    /// When false, the controls inside act and look disabled.
    bool interactable = true;
    /// When false, the pointer passes through everything inside.
    bool blocksRaycasts = true;

private:
    void Link(UiRect& rect) override { rect.group_ = this; }

    QUORVEL_AUTHORED(UiGroup, UiComponent, alpha, interactable, blocksRaycasts)
};

/// The active, enabled canvases, from back to front.
std::vector<UiCanvas*> ActiveCanvases(const SceneOwner& scene);

}  // namespace Quorvel
