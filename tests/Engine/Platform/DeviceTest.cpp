/*
 * Tests of how a program starts, runs, sounds and ends on a device. The Launch fixture turns
 * arguments into Options, runs an Engine on a Device with a Script that calls the test back in
 * each update, and gathers log messages and quit calls. The environment steers the data folder,
 * the number culture and the SDL drivers, so variables are set before the code that reads them,
 * and they stay set for later tests in the same process. The sound tests either question the
 * voices or read back the raw samples that were written.
 */
#include "Engine/Platform/Device.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <cstring>

#include "Base/Log.h"
#include "Engine/Platform/UserEnvironment.h"
#include "Engine/Scene/Engine.h"
#include "Support/TempFolder.h"

namespace Quorvel::Platform {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// The left side of what the disk sound device wrote, which is stereo in floats.
std::vector<float> RecordedLeft(const Path& recording) {
    // Samples are interleaved left, right, so 16 bytes give four floats, of which indices 0 and 2
    // are kept. The integer division drops a partial float at the end of the recording.
    const std::string bytes = FileSystem::Disk().Read(recording);
    std::vector<float> both(bytes.size() / sizeof(float));
    std::memcpy(both.data(), bytes.data(), both.size() * sizeof(float));
    std::vector<float> left;
    for (std::size_t at = 0; at < both.size(); at += 2) left.push_back(both[at]);
    return left;
}

/// The most samples in a row within a hair of `level`.
std::size_t LongestAt(const std::vector<float>& samples, float level) {
    std::size_t longest = 0, run = 0;
    // A sample off the level resets the run to 0, while `longest` keeps the best so far: 0.8, 0.8,
    // 0, 0.8 gives 2 for level 0.8.
    for (const float sample : samples)
        longest = std::max(longest, run = std::abs(sample - level) < 1e-5f ? run + 1 : 0);
    return longest;
}

// Both fields must be set before the first frame: calling an empty std::function throws, and
// `quits` is dereferenced unchecked.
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
        // The callbacks hold references to this local engine and to `update`, which is sound
        // because neither is needed after Run returns. The engine is gone by then, while the
        // device belongs to the caller.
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
    // Declared last so that it is destroyed first; its callback writes to `log`, which must still
    // exist while messages can arrive.
    Subscription listening = ListenToLog([this](const LogEntry& entry) { log.push_back(entry.message); });
};

TEST_F(Launch, ReadsTheDeviceAndWarnsOnlyOfWhatNobodyKnows) {
    // Values come both as a separate argument and after an equals sign. "/a" belongs to "--out",
    // so it must not be warned about; the log holds exactly one message, for "--odd".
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
    // An absolute XDG_DATA_HOME is taken as it is; an empty or relative one falls back to
    // .local/share under HOME. The program's short name "game" is appended in each case.
    for (const auto& [chosen, expected] :
         {std::pair("/data", "/data/game"), std::pair("", "/home/mira/.local/share/game"),
          std::pair("relative", "/home/mira/.local/share/game")}) {
        setenv("XDG_DATA_HOME", chosen, 1);
        EXPECT_EQ(Read({}).launch.dataFolder, expected);
    }
}

TEST_F(Launch, GroupsDigitsWhenTheLocaleIsPlainOrMissing) {
    // LC_ALL overrides the other locale variables. "C" defines no grouping and "xx_XX.UTF-8" names
    // no real locale, so the comma has to come from a fallback.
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
    // std::raise runs the handler before it returns, and the default action would end the whole
    // test process. A signal gives no exit code, which sets it apart from Quit(3).
    for (const int signal : {SIGINT, SIGTERM}) {
        Device interrupted(program, Read({"--batch"}));
        EXPECT_EQ(Run(interrupted, [&](Engine&) { std::raise(signal); }), std::nullopt);
    }
    // One quit by code and two by signal, each telling the script once.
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
    // 8000 interleaved samples are 4000 stereo frames, about 91 ms at 44100 Hz, and the tone's
    // 2000 samples at 22050 Hz last as long. Just the loop is still sounding later.
    const auto music = std::make_shared<AudioClip>(AudioClip{"Loop", 44100, std::vector(8000, 0.1f), 2});
    const auto loop = sound.Play(music, 0.5f, true);
    const auto once = sound.Play(clip, 1, false);

    Run(device, [&](Engine& engine) {
        // The limit of 20 keeps a voice that never ends from hanging the test; the check after the
        // run then fails instead.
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

// A step in the wave is heard as a click, so the output glides into every change: a new volume, a pause, a resumption,
// a pause taken back at once, and a stop. A steady level shows any step in full.
TEST_F(Launch, GlidesIntoEveryChangeOfAVoiceAndPausesAndStopsOnceSilent) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    // SDL's disk driver writes the mixed output to the file named by SDL_DISKAUDIOFILE, so both
    // variables must be set before the device is made.
    setenv("SDL_AUDIODRIVER", "disk", 1);
    const Path recording = folder / "sound.raw";
    setenv("SDL_DISKAUDIOFILE", recording.c_str(), 1);
    constexpr float Level = 0.8f;
    const auto steady = std::make_shared<AudioClip>(AudioClip{"Steady", 44100, std::vector(2 * 44100, Level), 2});
    {
        // The inner scope destroys the device before the recording is read, so that the file is
        // complete.
        Device device(program, Read({}));
        SoundOutput& sound = *device.MakeHost().sound;
        const SoundOutput::Voice voice = sound.Play(steady, 0, true);
        // Must stay sorted by time, since just the front entry is examined. The pause at 0.75 is
        // taken back at 0.76, while its glide may still be under way.
        std::vector<std::pair<double, std::function<void()>>> changes = {
            {0.1, [&] { sound.SetVolume(voice, 1); }},
            {0.3, [&] { sound.SetPaused(voice, true); }},
            {0.45, [&] { sound.SetPaused(voice, false); }},
            {0.6, [&] { sound.SetVolume(voice, 0.25f); }},
            {0.75, [&] { sound.SetPaused(voice, true); }},
            {0.76, [&] { sound.SetPaused(voice, false); }},
            {0.9, [&] { sound.Stop(voice); }},
        };
        Run(device, [&](Engine& engine) {
            // A loop rather than a single test, because one long frame can pass several due times.
            while (!changes.empty() && engine.Time() >= changes.front().first) {
                changes.front().second();
                changes.erase(changes.begin());
            }
            if (engine.Time() > 1.1) engine.Quit();
        });
        EXPECT_TRUE(sound.HasEnded(voice));
    }
    const std::vector<float> left = RecordedLeft(recording);
    ASSERT_GT(left.size(), 44100);
    float steepest = 0;
    // With a limit of 0.002 per sample, a change of 0.8 has to spread over more than 400 samples,
    // about 9 ms at 44100 Hz.
    for (std::size_t at = 1; at < left.size(); ++at) steepest = std::max(steepest, std::abs(left[at] - left[at - 1]));
    EXPECT_LT(steepest, 0.002f);
    // It still reaches each level, falls silent while paused, and ends silent.
    EXPECT_GT(LongestAt(left, Level), 4000);
    EXPECT_GT(LongestAt(left, Level / 4), 4000);
    // Silence at both ends is cut off, so the run of zeros measured below lies inside the sound
    // and comes from the long pause. `base()` of the reverse iterator points just past the last
    // sample heard.
    const auto heard = std::ranges::find_if(left, [](float sample) { return sample != 0; });
    const auto last = std::find_if(left.rbegin(), left.rend(), [](float sample) { return sample != 0; }).base();
    EXPECT_GT(LongestAt({heard, last}, 0), 4000);
    EXPECT_GT(left.end() - last, 2000);
}

}  // namespace
}  // namespace Quorvel::Platform
