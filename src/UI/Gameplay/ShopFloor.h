#pragma once

#include <optional>

#include "Presentation/PixelWorkshop.h"
#include "UI/Kit/ScreenBinder.h"

namespace Quorvel::UI {

/// The picture of the active room, and the cross-fade from the last one.
class ShopFloor {
public:
    explicit ShopFloor(HudHost& hud) : hud_(hud) {}

    void Bind(ScreenBinder& ui, UiRect& root);
    /// Lays the cross-fade over whatever has been bound on the floor since `Bind`.
    void BindTransition(ScreenBinder& ui, UiRect& root);
    /// Makes the two textures and paints the first picture.
    void Initialize();
    UiRect* Picture() const;

    /// Paints the picture now.
    void DrawFloor();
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
    double Now() const;

    HudHost& hud_;
    TextureImage* picture_ = nullptr;
    TextureImage* roomTransition_ = nullptr;
    std::optional<Presentation::PixelWorkshop> workshop_;
    double nextDraw_ = 0;
    double transitionUntil_ = 0;
};

}  // namespace Quorvel::UI
