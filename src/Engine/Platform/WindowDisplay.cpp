#include "Engine/Platform/WindowDisplay.h"

#include <fmt/core.h>

#include <chrono>

#include "Base/Log.h"
#include "Engine/Platform/InputEvents.h"
#include "Engine/Scene/Engine.h"

namespace Quorvel::Platform {
namespace {

constexpr SDL_Point SmallestWindow{320, 200};
constexpr Color FirstPaint = Color::Hex(0x120E20);

// Read as the program starts, before main.
const std::chrono::steady_clock::time_point ProgramStart = std::chrono::steady_clock::now();

double SecondsSinceStart() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - ProgramStart).count();
}

SdlSubsystem StartVideo() {
    // Left to itself SDL ends on its invisible driver without a word. SDL_VIDEODRIVER still overrides this list.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11,kmsdrm");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // A shop stays open for hours beside other work, so it leaves the desktop as it finds it.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    return {SDL_INIT_VIDEO, "There is no display to open a window on; use --batch to run without one"};
}

SdlPtr<SDL_Window> OpenWindow(const std::string& title, Vec2 size) {
    if (SDL_Rect desktop; SDL_GetDisplayUsableBounds(0, &desktop) == 0) {
        const Vec2 room = Vec2(desktop.w, desktop.h) / size;
        size *= std::min({1.0f, room.x, room.y});
    }
    return Own(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, RoundToInt(size.x),
                                RoundToInt(size.y), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI),
               "The window could not be opened");
}

}  // namespace

WindowDisplay::WindowDisplay(const std::string& title, const ScreenMetrics& wanted)
    : OffscreenDisplay(wanted),
      video_(StartVideo()),
      window_(OpenWindow(title, wanted.Size())),
      target_(Own(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_PRESENTVSYNC | SDL_RENDERER_TARGETTEXTURE),
                  "The window cannot be drawn in")),
      renderer_(*target_) {
    SDL_SetWindowMinimumSize(window_.get(), SmallestWindow.x, SmallestWindow.y);
    SDL_StopTextInput();
    Measure();
    renderer_->Draw({Metrics().Size(), FirstPaint});
    SDL_RenderPresent(target_.get());
    LogInfo(fmt::format("The window is painted, {:.2f} s after start.", SecondsSinceStart()));
}

void WindowDisplay::Measure() {
    ScreenMetrics metrics = Metrics();
    SDL_GetRendererOutputSize(target_.get(), &metrics.width, &metrics.height);
    SetMetrics(metrics);
    SDL_Point points{};
    SDL_GetWindowSize(window_.get(), &points.x, &points.y);
    points_ = Vec2(points.x, points.y);
}

std::vector<InputEvent> WindowDisplay::PollInput(Engine& engine) {
    std::vector<InputEvent> input;
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_QUIT) closed_ = true;
        if (event.type == SDL_WINDOWEVENT) TakeWindowEvent(event.window, engine);
        if (event.type == SDL_RENDER_TARGETS_RESET || event.type == SDL_RENDER_DEVICE_RESET) {
            renderer_.emplace(*target_);
            shown_ = {};
        }
        TranslateInput(event, points_, Metrics().Size(), input);
    }
    return input;
}

void WindowDisplay::TakeWindowEvent(const SDL_WindowEvent& event, Engine& engine) {
    switch (event.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED: engine.SetFocused(true); break;
        case SDL_WINDOWEVENT_FOCUS_LOST: engine.SetFocused(false); break;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_RESTORED:
            minimised_ = event.event == SDL_WINDOWEVENT_MINIMIZED;
            engine.SetPaused(minimised_);
            [[fallthrough]];
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_EXPOSED:
            Measure();
            shown_ = {};
            break;
        default: break;
    }
}

void WindowDisplay::Present(Engine& engine) {
    BuildDrawList(engine, next_);
    if (next_ == shown_) return;
    renderer_->Draw(next_);
    SDL_RenderPresent(target_.get());
    std::swap(shown_, next_);
    ++framesDrawn_;
    // How long a launch, or a change of scene, takes to be seen.
    if (engine.ScenePath() != shownScene_) {
        shownScene_ = engine.ScenePath();
        LogInfo(fmt::format("{} is on screen, {:.2f} s after start.", shownScene_, SecondsSinceStart()));
    }
}

void WindowDisplay::SetTextEntry(bool on) {
    on ? SDL_StartTextInput() : SDL_StopTextInput();
}

void WindowDisplay::OpenUrl(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) LogWarning(fmt::format("{} could not be opened ({}).", url, SDL_GetError()));
}

}  // namespace Quorvel::Platform
