#pragma once

#include "UI/Shared/ScreenBinder.h"

namespace Quorvel::UI {

/// The picture of the active room, and the cross-fade from the last one.
class ShopFloor {
public:
    explicit ShopFloor(HudHost& hud) : hud_(hud) {}

    void Bind(ScreenBinder& ui, UiRect& root);
    /// Lays the cross-fade over whatever has been bound on the floor since `Bind`.
    void BindTransition(ScreenBinder& ui, UiRect& root);
    UiRect* Picture() const;

    /// Paints the picture now.
    void Draw();
    /// Paints it if its time has come, which is twenty times a second.
    void DrawIfDue();
    void RequestRedraw();

    /// Keeps the present picture and starts fading it out.
    void BeginTransition();
    /// Once a frame.
    void AdvanceTransition();
    void EndTransition();
    bool IsTransitioning() const;

private:
    HudHost& hud_;
};

}  // namespace Quorvel::UI
