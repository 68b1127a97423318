#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "Engine/Platform/OffscreenDisplay.h"
#include "Engine/Platform/Renderer.h"
#include "Engine/Scene/Input.h"

namespace Quorvel::Platform {

/// A resizable window. Its captures are still drawn off screen, so they do not depend on the window or its driver.
class WindowDisplay final : public OffscreenDisplay {
public:
    /// Opens already painted, at the wanted size or as much of it as the desktop holds, and logs when that was.
    /// Throws without a desktop.
    WindowDisplay(const std::string& title, const ScreenMetrics& wanted);

    /// The input since the last call. Changes of focus and minimising go straight to the engine.
    std::vector<InputEvent> PollInput(Engine& engine);
    bool IsMinimised() const { return minimised_; }
    bool WasClosed() const { return closed_; }
    int FramesDrawn() const { return framesDrawn_; }
    /// Whether the window's own pixels are kept and drawn on the processor, which only graphics drivers that draw on
    /// the processor too make worth it. Only what changed is then drawn.
    bool KeepsItsPixels() const { return kept_; }
    /// The pixels drawn for the last frame that was.
    long long PixelsLastDrawn() const { return pixelsLastDrawn_; }

    /// Draws nothing while the picture would come out as the one already shown, and with pixels of its own kept, only
    /// the parts that changed. Logs the first picture of each scene.
    void Present(Engine& engine) override;
    void SetTextEntry(bool on) override;
    void OpenUrl(const std::string& url) override;

private:
    void Measure();
    /// Draws on the window's own pixels from now on, or again after a change of size.
    void KeepPixels();
    /// Puts what was drawn on the screen: with pixels kept, only `regions`, or all when there are none.
    void Show(std::span<const SDL_Rect> regions);
    void TakeWindowEvent(const SDL_WindowEvent& event, Engine& engine);

    SdlSubsystem video_;
    SdlPtr<SDL_Window> window_;
    SdlPtr<SDL_Renderer> target_;
    std::optional<Renderer> renderer_;
    Vec2 points_{};

    bool kept_ = false;

    DrawList next_;
    std::vector<Mark> shown_;  // Empty when the window must be drawn whole.
    std::vector<Mark> nextMarks_;
    Color32 shownBackground_;
    long long pixelsLastDrawn_ = 0;
    std::string shownScene_;
    int framesDrawn_ = 0;
    bool minimised_ = false;
    bool closed_ = false;
};

}  // namespace Quorvel::Platform
