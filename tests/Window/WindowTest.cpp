// Runs on an X server of its own, whose screen the window fills, with real clicks and keys from xdotool.

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "Engine/Platform/Device.h"
#include "Engine/Platform/WindowDisplay.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/TextInput.h"
#include "Support/FakeHost.h"
#include "Support/TrialScene.h"
#include "Window/XScreen.h"

namespace Quorvel::Testing {
namespace {

/// Asks the windows made meanwhile for a renderer by name.
struct RendererChoice {
    explicit RendererChoice(const char* driver) {
        if (driver) SDL_SetHint(SDL_HINT_RENDER_DRIVER, driver);
    }
    ~RendererChoice() { SDL_ResetHint(SDL_HINT_RENDER_DRIVER); }
};

class Window : public testing::Test {
protected:
    explicit Window(const char* driver = nullptr) : choice(driver) {
        engine.OpenScene(TrialScene::ScenePath);
        RunFrames(engine, 1);
    }

    /// Runs frames until the condition holds, for at most twenty seconds.
    template <class Condition>
    bool Eventually(Condition holds) {
        for (int frame = 0; frame < 2000 && !holds(); ++frame) {
            engine.RunFrame(window.PollInput(engine));
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return holds();
    }

    static void Xdotool(const std::string& command) { ASSERT_EQ(std::system(("xdotool " + command).c_str()), 0); }

    void Click(std::string_view name) {
        const Vec2 point = engine.Find<UiRect>(name)->ScreenCenter();
        Xdotool(fmt::format("mousemove {:.0f} {:.0f} click 1", point.x, engine.Screen().Size().y - point.y));
    }

    RendererChoice choice;
    TrialScene scene;
    SteppedClock clock{UnixEpochTicks};
    Platform::AssetFolder assets{scene.AssetsFolder()};
    Platform::WindowDisplay window{"Trial", TrialScene::Screen};
    Engine engine{{clock, assets, window}};
};

/// The share of the pixels in which some channel differs visibly.
double Difference(const Texture& a, const Texture& b) {
    if (a.Width() != b.Width() || a.Height() != b.Height()) return 1;
    int differing = 0;
    for (std::size_t i = 0; i < a.Pixels().size(); ++i) {
        const Color32 p = a.Pixels()[i];
        const Color32 q = b.Pixels()[i];
        if (std::max({std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b)}) > 8) ++differing;
    }
    return differing / static_cast<double>(a.Pixels().size());
}

/// A graphics driver named by the player is kept, though it draws on the processor as this X server's does.
class WindowOnNamedDriver : public Window {
protected:
    WindowOnNamedDriver() : Window("opengl") {}
};

TEST_F(Window, LooksLikeItsCapture) {
    EXPECT_TRUE(window.KeepsItsPixels());
    const Texture captured = window.Capture(engine);
    EXPECT_TRUE(Eventually([&] { return Difference(ReadXScreen(), captured) < 0.0001; }))
        << Difference(ReadXScreen(), captured);

    // Only around the change, and with the same pixels as a whole redraw.
    engine.Find<Text>("Body")->SetText("News");
    RunFrames(engine, 1);
    EXPECT_LT(window.PixelsLastDrawn(), TrialScene::Screen.width * TrialScene::Screen.height / 4);
    const Texture changed = window.Capture(engine);
    EXPECT_TRUE(Eventually([&] { return Difference(ReadXScreen(), changed) < 0.0001; }))
        << Difference(ReadXScreen(), changed);
}

TEST_F(WindowOnNamedDriver, LooksLikeItsCapture) {
    EXPECT_FALSE(window.KeepsItsPixels());
    const Texture captured = window.Capture(engine);
    EXPECT_TRUE(Eventually([&] { return Difference(ReadXScreen(), captured) < 0.0001; }))
        << Difference(ReadXScreen(), captured);
}

TEST_F(Window, AnswersToRealClicksAndKeys) {
    std::string pressed;
    engine.Find<Button>("LeftButton")->AddListener([&] { pressed += 'L'; });
    engine.Find<Button>("RightButton")->AddListener([&] { pressed += 'R'; });
    Click("LeftButton");
    Xdotool("key Right Return");
    EXPECT_TRUE(Eventually([&] { return pressed == "LR"; })) << pressed;

    const TextInput& name = *engine.Find<TextInput>();
    Click("Name");
    ASSERT_TRUE(Eventually([&] { return name.IsEditing(); }));
    Xdotool("key M i x BackSpace a space B Left Left Left r Return");
    EXPECT_TRUE(Eventually([&] { return !name.IsEditing(); }));
    EXPECT_EQ(name.GetText(), "Mira B");
}

TEST_F(Window, DrawsOnlyWhatChanged) {
    const int drawn = window.FramesDrawn();
    RunFrames(engine, 30);
    EXPECT_EQ(window.FramesDrawn(), drawn);
    // Less than one step of 8-bit colour changes no pixel.
    Text& body = *engine.Find<Text>("Body");
    body.SetColor(body.GetColor().WithAlpha(body.GetColor().a - 0.001f));
    RunFrames(engine, 30);
    EXPECT_EQ(window.FramesDrawn(), drawn);
    engine.Find<Text>("Body")->SetText("News");
    RunFrames(engine, 30);
    EXPECT_EQ(window.FramesDrawn(), drawn + 1);
}

TEST_F(Window, FollowsAResize) {
    Xdotool("search --name ^Trial$ windowsize 700 400");
    EXPECT_TRUE(Eventually([&] { return engine.Screen().Size() == Vec2(700, 400); }));
}

TEST(LargeWindow, ShrinksToTheDesktopAndKeepsItsShape) {
    const Platform::WindowDisplay window("Trial", {.width = 4000, .height = 2000});
    EXPECT_EQ(window.Metrics().Size(), Vec2(1000, 500));
}

/// Has its window minimised after one frame, and closed once it is paused. A bare X server can do neither.
struct Sleeper final : Component {
    void OnUpdate() override {
        *story += "frame ";
        SDL_Event minimise{.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_MINIMIZED}};
        SDL_PushEvent(&minimise);
    }
    void OnPauseChanged(bool /*paused*/) override {
        *story += "pause ";
        closer = std::jthread([] {
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            SDL_Event close{.type = SDL_QUIT};
            SDL_PushEvent(&close);
        });
    }
    void OnQuit() override { *story += "quit"; }

    std::string* story = nullptr;
    std::jthread closer;
};

TEST(MinimisedWindow, PausesAndRunsNoFrameUntilItIsClosed) {
    std::string story;
    Platform::Device device({"Trial"}, {TrialScene::Screen, {.assetsFolder = Platform::DefaultAssetsFolder()}});
    {
        Engine engine(device.MakeHost());
        engine.CreateObject("Sleeper").Add<Sleeper>().story = &story;
        EXPECT_EQ(device.Run(engine), std::nullopt);
    }
    EXPECT_EQ(story, "frame pause quit");
}

}  // namespace
}  // namespace Quorvel::Testing
