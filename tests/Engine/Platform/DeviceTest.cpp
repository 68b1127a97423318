#include "Engine/Platform/Device.h"

#include <gmock/gmock.h>

#include <csignal>
#include <cstdlib>

#include "Base/Log.h"
#include "Engine/Platform/UserEnvironment.h"
#include "Engine/Scene/Engine.h"
#include "Support/TempFolder.h"

namespace Quorvel::Platform {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct Script final : Component {
    void OnUpdate() override { update(); }
    void OnQuit() override { ++*quits; }

    std::function<void()> update;
    int* quits = nullptr;
};

class Launch : public testing::Test {
protected:
    Options Read(std::vector<std::string> arguments) {
        arguments.push_back("--assets=" + folder.Get().string());
        return ReadCommandLine(program, arguments).value();
    }

    /// Runs an engine whose every frame calls `update`.
    std::optional<int> Run(Device& device, const std::function<void(Engine&)>& update) {
        Engine engine(device.MakeHost());
        Script& script = engine.CreateObject("Script").Add<Script>();
        script.update = [&] { update(engine); };
        script.quits = &quits;
        return device.Run(engine);
    }

    const ProgramInfo program{"Game", "game", "1.0", {{"--flag"}, {"--out", "DIR"}}};
    Testing::TempFolder folder;
    int quits = 0;
    std::vector<std::string> log;
    Subscription listening = ListenToLog([this](const LogEntry& entry) { log.push_back(entry.message); });
};

TEST_F(Launch, ReadsTheDeviceAndWarnsOnlyOfWhatNobodyKnows) {
    const Options options = Read({"--flag", "--screen", "844x390", "--out", "/a", "--safe-area=47,21,750,369", "--dpi",
                                  "460", "--mobile", "--odd"});
    EXPECT_EQ(options.screen.Size(), Vec2(844, 390));
    EXPECT_EQ(options.screen.safeArea, (Rect{47, 21, 750, 369}));
    EXPECT_EQ(options.screen.dpi, 460);
    EXPECT_TRUE(options.screen.mobile);
    EXPECT_TRUE(options.launch.HasArgument("--flag"));
    EXPECT_THAT(log, ElementsAre(HasSubstr("\"--odd\"")));
}

TEST_F(Launch, KeepsDataWhereTheUserSays) {
    setenv("HOME", "/home/mira", 1);
    for (const auto& [chosen, expected] :
         {std::pair("/data", "/data/game"), std::pair("", "/home/mira/.local/share/game"),
          std::pair("relative", "/home/mira/.local/share/game")}) {
        setenv("XDG_DATA_HOME", chosen, 1);
        EXPECT_EQ(Read({}).launch.dataFolder, expected);
    }
}

TEST_F(Launch, GroupsDigitsWhenTheLocaleIsPlainOrMissing) {
    for (const char* locale : {"C", "xx_XX.UTF-8"}) {
        setenv("LC_ALL", locale, 1);
        EXPECT_EQ(UserNumberCulture().groupSeparator, ",") << locale;
    }
}

TEST_F(Launch, RunsUntilTheGameOrASignalEndsIt) {
    Device device(program, Read({"--batch"}), Pace::Stepped);
    EXPECT_EQ(Run(device,
                  [](Engine& engine) {
                      if (engine.Time() > 600) engine.Quit(3);
                  }),
              3);
    for (const int signal : {SIGINT, SIGTERM}) {
        Device interrupted(program, Read({"--batch"}));
        EXPECT_EQ(Run(interrupted, [&](Engine&) { std::raise(signal); }), std::nullopt);
    }
    EXPECT_EQ(quits, 3);
}

TEST_F(Launch, GoesOnSilentlyWithoutASoundDevice) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "none-such", 1);
    Device device(program, Read({}));
    EXPECT_EQ(device.MakeHost().sound, nullptr);
    EXPECT_THAT(log, ElementsAre(HasSubstr("window is painted"), HasSubstr("no sound device")));
}

TEST_F(Launch, MixesVoicesThatEndOnTheirOwnOrWhenStopped) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Device device(program, Read({}));
    SoundOutput& sound = *device.MakeHost().sound;
    // The tone is converted for the device; the stereo loop is already in its form.
    const auto clip = std::make_shared<AudioClip>(AudioClip{"Tone", 22050, std::vector(2000, 0.1f)});
    const auto music = std::make_shared<AudioClip>(AudioClip{"Loop", 44100, std::vector(8000, 0.1f), 2});
    const auto loop = sound.Play(music, 0.5f, true);
    const auto once = sound.Play(clip, 1, false);

    Run(device, [&](Engine& engine) {
        if (sound.HasEnded(once) || engine.Time() > 20) engine.Quit();
    });
    EXPECT_TRUE(sound.HasEnded(once));
    const auto next = sound.Play(clip, 1, true);
    sound.Stop(once);  // Its channel now belongs to the next voice.
    sound.SetPaused(loop, true);
    EXPECT_FALSE(sound.HasEnded(loop) || sound.HasEnded(next));
    sound.Stop(loop);
    EXPECT_TRUE(sound.HasEnded(loop));
}

}  // namespace
}  // namespace Quorvel::Platform
