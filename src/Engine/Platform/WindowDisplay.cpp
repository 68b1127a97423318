#include "Engine/Platform/WindowDisplay.h"

#include <fmt/core.h>

#include <chrono>
#include <string_view>

#include "Base/Log.h"
#include "Engine/Platform/ChangedRegions.h"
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

SdlPtr<SDL_Renderer> OpenRenderer(SDL_Window& window) {
    return Own(SDL_CreateRenderer(&window, -1, SDL_RENDERER_PRESENTVSYNC | SDL_RENDERER_TARGETTEXTURE),
               "The window cannot be drawn in");
}

/// True when the renderer's graphics driver rasterises on the processor, as a desktop without a graphics card has it.
bool DrawsOnProcessor(SDL_Renderer& renderer) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(&renderer, &info) != 0) return false;
    if ((info.flags & SDL_RENDERER_SOFTWARE) != 0) return true;
    if (!std::string_view(info.name).starts_with("opengl") || !SDL_GL_GetCurrentContext()) return false;
    constexpr unsigned GlRenderer = 0x1F01;
    using GetString = const unsigned char* (*)(unsigned);
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const auto* name = getString ? reinterpret_cast<const char*>(getString(GlRenderer)) : nullptr;
    if (!name) return false;
    const std::string_view driver(name);
    return std::ranges::any_of(
        std::initializer_list<std::string_view>{"llvmpipe", "softpipe", "Software Rasterizer", "SWR"},
        [&](std::string_view software) { return driver.find(software) != std::string_view::npos; });
}

/// The player may ask for a renderer by name; any but the software one is then kept.
bool MayKeepPixels(SDL_Renderer& renderer) {
    const char* asked = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    if (asked && *asked && std::string_view(asked) != "software") return false;
    return DrawsOnProcessor(renderer);
}

}  // namespace

WindowDisplay::WindowDisplay(const std::string& title, const ScreenMetrics& wanted)
    : OffscreenDisplay(wanted),
      video_(StartVideo()),
      window_(OpenWindow(title, wanted.Size())),
      target_(OpenRenderer(*window_)),
      renderer_(*target_) {
    SDL_SetWindowMinimumSize(window_.get(), SmallestWindow.x, SmallestWindow.y);
    SDL_StopTextInput();
    if (MayKeepPixels(*target_)) KeepPixels();
    Measure();
    renderer_->Draw({Metrics().Size(), FirstPaint});
    Show({});
    LogInfo(fmt::format("The window is painted, {:.2f} s after start{}.", SecondsSinceStart(),
                        kept_ ? ", and is drawn on the processor" : ""));
}

// The window's own pixels are kept between frames, where a graphics driver's back buffer is not. They are remade
// at a change of size, and with them the renderer that draws on them. A system that lends no window its own pixels
// has the window's renderer back.
void WindowDisplay::KeepPixels() {
    renderer_.reset();
    target_.reset();
    // Else SDL may put the window's pixels on a texture of a renderer of its own, which draws all of them each time.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_Surface* pixels = SDL_GetWindowSurface(window_.get());  // The window's own, freed with it.
    kept_ = pixels != nullptr;
    target_ = kept_ ? Own(SDL_CreateSoftwareRenderer(pixels), "The window cannot be drawn in") : OpenRenderer(*window_);
    renderer_.emplace(*target_, kept_);
    shown_.clear();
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
        if (!kept_ && (event.type == SDL_RENDER_TARGETS_RESET || event.type == SDL_RENDER_DEVICE_RESET)) {
            renderer_.emplace(*target_);
            shown_.clear();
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
            if (kept_ && event.event != SDL_WINDOWEVENT_EXPOSED) KeepPixels();
            Measure();
            shown_.clear();
            break;
        default: break;
    }
}

void WindowDisplay::Present(Engine& engine) {
    BuildDrawList(engine, next_);
    renderer_->Survey(next_, nextMarks_);
    const SDL_Rect screen{0, 0, Metrics().width, Metrics().height};
    const Color32 background = next_.background.ToColor32();
    std::vector<SDL_Rect> regions{screen};
    if (!shown_.empty() && background == shownBackground_) regions = ChangedRegions(shown_, nextMarks_, screen);
    std::swap(shown_, nextMarks_);
    shownBackground_ = background;
    if (regions.empty()) return;

    kept_ ? renderer_->Draw(next_, shown_, regions) : renderer_->Draw(next_);
    Show(regions);
    pixelsLastDrawn_ = 0;
    for (const SDL_Rect& region : regions) pixelsLastDrawn_ += static_cast<long long>(region.w) * region.h;
    ++framesDrawn_;
    // How long a launch, or a change of scene, takes to be seen.
    if (engine.ScenePath() != shownScene_) {
        shownScene_ = engine.ScenePath();
        LogInfo(fmt::format("{} is on screen, {:.2f} s after start.", shownScene_, SecondsSinceStart()));
    }
}

void WindowDisplay::Show(std::span<const SDL_Rect> regions) {
    if (!kept_) {
        SDL_RenderPresent(target_.get());
    } else if (regions.empty()) {
        SDL_UpdateWindowSurface(window_.get());
    } else {
        SDL_UpdateWindowSurfaceRects(window_.get(), regions.data(), static_cast<int>(regions.size()));
    }
}

void WindowDisplay::SetTextEntry(bool on) {
    on ? SDL_StartTextInput() : SDL_StopTextInput();
}

void WindowDisplay::OpenUrl(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) LogWarning(fmt::format("{} could not be opened ({}).", url, SDL_GetError()));
}

}  // namespace Quorvel::Platform
