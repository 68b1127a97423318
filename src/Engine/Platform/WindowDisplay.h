#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Engine/Platform/OffscreenDisplay.h"
#include "Engine/Platform/Renderer.h"
#include "Engine/Scene/Input.h"

namespace Quorvel::Platform {

/// A resizable window. Its captures are still drawn off screen, so they are the same on every machine.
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

    /// Draws nothing while the picture is the one already shown. Logs the first picture of each scene.
    void Present(Engine& engine) override;
    void SetTextEntry(bool on) override;
    void OpenUrl(const std::string& url) override;

private:
    void Measure();
    void TakeWindowEvent(const SDL_WindowEvent& event, Engine& engine);

    SdlSubsystem video_;
    SdlPtr<SDL_Window> window_;
    SdlPtr<SDL_Renderer> target_;
    std::optional<Renderer> renderer_;
    Vec2 points_{};

    DrawList shown_;
    DrawList next_;
    std::string shownScene_;
    int framesDrawn_ = 0;
    bool minimised_ = false;
    bool closed_ = false;
};

}  // namespace Quorvel::Platform
