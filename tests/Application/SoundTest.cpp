/*
 * Checks the music and effect switches, the music's fades and the click, by reading the fake
 * voices and the preferences that carry over between launches. Music lives in one looping voice
 * that is paused and resumed, while an effect gets a voice of its own. Frames are a sixtieth of a
 * second long, so the expected volumes follow from the number of frames run.
 */
#include <algorithm>

#include "Application/SessionFixture.h"
#include "Audio/ShopMusic.h"

namespace Quorvel::Testing {
namespace {

using Sound = SessionFixture;

// Without a music setting of its own, the music follows the stored sound setting: 0 leaves it off,
// 1 on. The last case has its own music setting and the quiet start already marked as done, so
// both switches stay as stored.
TEST_F(Sound, TheMusicInheritsTheOldSwitchBeforeTheQuietStartTurnsItOff) {
    const struct {
        std::map<std::string, int> stored;
        bool music;
        bool effects;
    } cases[] = {
        {{}, true, false},
        {{{"Quorvel.Sound", 0}}, false, false},
        {{{"Quorvel.Sound", 1}}, true, false},
        {{{"Quorvel.Sound", 1}, {"Quorvel.Music", 0}, {"Quorvel.QuietStartV08", 1}}, false, true},
    };
    for (const auto& [stored, music, effects] : cases) {
        const TempFolder folder;
        host.launch.dataFolder = folder.Get();
        engine.emplace(host.Get());
        for (const auto& [key, value] : stored) engine->Prefs().Set(key, value);
        engine->Prefs().Save();
        // The second launch finds the effects already turned off by the first, and the music must
        // not inherit that.
        for (int launch = 0; launch < 2; ++launch) {
            Launch();
            EXPECT_EQ(App().MusicOn(), music);
            EXPECT_EQ(App().SoundOn(), effects);
        }
        App().ToggleMusic();
        App().ToggleSound();
        // The player's own choice survives a launch: the quiet start does not turn the effects off
        // again.
        Launch();
        EXPECT_EQ(App().MusicOn(), !music);
        EXPECT_EQ(App().SoundOn(), !effects);
        // The game quits while this case's folder still exists.
        engine.reset();
    }
}

TEST_F(Sound, TheMusicStopsAtOnceAndFadesBackInWhereItWas) {
    Launch();
    const auto& music = *App().Object().Get<Audio::ShopMusic>();
    const std::function<void(bool)> interruptions[] = {
        [&](bool on) { engine->SetFocused(!on); },
        [&](bool on) { engine->SetPaused(on); },
        [&](bool) { App().ToggleMusic(); },
    };
    for (const auto& interrupt : interruptions) {
        RunFrames(*engine, 60);
        EXPECT_FLOAT_EQ(music.Source()->Volume(), 0.12f);
        interrupt(true);
        // Checked before any frame has run, so the pause is immediate and not a fade.
        EXPECT_TRUE(host.sound.voices.at(0).paused);
        Settle();
        EXPECT_FALSE(music.IsAudible());
        interrupt(false);
        // 21 frames are 0.35 s, half of the 0.7 s fade, so the volume is half of 0.12.
        RunFrames(*engine, 21);
        EXPECT_NEAR(music.Source()->Volume(), 0.06, 1e-4);
        EXPECT_TRUE(music.IsAudible());
    }
    App().ShowMainMenu();
    engine->RunFrame();
    EXPECT_FALSE(music.IsAudible());
    // The same voice was resumed each time; a restart of the music would have added another.
    EXPECT_EQ(host.sound.voices.size(), 1);
}

// No frame runs while the window is minimised, so the first one after the restore spans the whole time away. The music
// fades in from there as after any other return, not at once.
TEST_F(Sound, TheMusicFadesBackInAfterTheWindowIsRestored) {
    Launch();
    RunFrames(*engine, 60);
    engine->SetFocused(false);
    engine->SetPaused(true);
    host.clock.Advance(5);
    engine->SetPaused(false);
    engine->SetFocused(true);
    // The fade is measured from the restore, not from the last frame before it. Were the 5 s away
    // counted, the first frame would already be at full volume.
    const double restored = engine->RealTime();
    while (engine->Time() < restored + 1) {
        engine->RunFrame();
        const double seconds = engine->Time() - restored;
        ASSERT_NEAR(host.sound.voices.at(0).volume, 0.12 * std::min(1.0, seconds / 0.7), 1e-4)
            << seconds << " s after the restore";
    }
}

TEST_F(Sound, TurningEffectsOnClicksAndTurningThemOffCutsTheClick) {
    Launch();
    App().ToggleSound();
    // A copy, so the values checked next are those of the moment the click began.
    const auto click = host.sound.voices.back();
    EXPECT_FLOAT_EQ(click.volume, 0.13f);
    EXPECT_EQ(click.clip->samples.size(), 1984);
    EXPECT_NEAR(std::ranges::max(click.clip->samples), 0.39, 0.02);
    // The click ends in silence, so its end makes no crack.
    EXPECT_NEAR(click.clip->samples.back(), 0, 1e-6);
    App().ToggleSound();
    EXPECT_TRUE(host.sound.voices.back().ended);
    // Turning the effects off plays no tone of its own.
    EXPECT_EQ(Tones().size(), 1);
}

}  // namespace
}  // namespace Quorvel::Testing
