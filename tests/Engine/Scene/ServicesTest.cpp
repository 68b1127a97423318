/*
 * Tests preferences, cached resources and audio sources, each with a focus on what happens when
 * something is missing: a file, an asset or the sound device. Preferences work on a real temporary
 * folder, the others on fakes whose state can be read directly.
 */
#include <gtest/gtest.h>

#include "Engine/Scene/AudioSource.h"
#include "Support/FakeHost.h"
#include "Support/NamedPipe.h"

namespace Quorvel::Testing {
namespace {

TEST(PreferencesTest, SavedValuesComeBackAndAnUnreadableFileIsEmpty) {
    const TempFolder folder;
    const Path file = folder / "new/preferences.json";
    Preferences first(file);
    EXPECT_EQ(first.Get("Sound", 5), 5);
    first.Set("Sound", 0);
    // A second object reads the file itself, which shows that Set alone writes nothing. The folder
    // "new" does not exist yet, so Save has to create it.
    EXPECT_FALSE(Preferences(file).Has("Sound"));
    ASSERT_TRUE(first.Save());
    EXPECT_EQ(Preferences(file).Get("Sound", 5), 0);

    // In the last text "Sound" is a proper number, but the string beside it makes the whole file
    // count as unreadable.
    for (const char* text : {"", "[1]", R"({"Sound":1,"Music":"loud"})"}) {
        FileSystem::Disk().Write(file, text);
        EXPECT_FALSE(Preferences(file).Has("Sound")) << text;
    }
    EXPECT_FALSE(Preferences(file / "under a file").Save());

    std::filesystem::remove(file);
    // Opening a pipe to read normally blocks until a writer comes, so a path that is no regular
    // file must be turned down unopened. Save still succeeds there.
    const NamedPipe pipe(file);
    EXPECT_FALSE(Preferences(file).Has("Sound"));
    EXPECT_FALSE(pipe.SomebodyWaited());
    EXPECT_TRUE(first.Save());
}

TEST(ResourcesTest, APathGivesOneObjectAndAMissIsTriedAgain) {
    FakeAssets assets;
    Resources resources(assets);
    EXPECT_EQ(resources.LoadFont("Fonts/Title"), resources.LoadFont("Fonts/Title"));
    // The miss must not be remembered, or the sprite added next would never be found.
    EXPECT_EQ(resources.LoadTexture("Art/Jar"), nullptr);

    assets.AddSprite("Art/Jar", 4, 4);
    EXPECT_EQ(resources.PathOf(resources.LoadTexture("Art/Jar").get()), "Art/Jar");
}

TEST(AudioSourceTest, OneShotsOverlapAndFollowTheSourcesMuteAndLife) {
    FakeHost host;
    Engine engine(host.Get());
    AudioSource& source = engine.CreateObject("effects").Add<AudioSource>();
    const auto clip = std::make_shared<AudioClip>();
    const auto& voices = host.sound.voices;

    source.SetVolume(0.25f);
    source.PlayOneShot(clip);
    source.PlayOneShot(clip);
    ASSERT_EQ(voices.size(), 2u);
    EXPECT_FALSE(voices[0].ended);

    // Muting reaches voices that are already sounding, and unmuting brings back the source's 0.25
    // rather than full volume.
    source.SetMuted(true);
    EXPECT_EQ(voices[0].volume, 0);
    source.SetMuted(false);
    EXPECT_EQ(voices[1].volume, 0.25f);

    source.Object().Destroy();
    // Destruction waits for the end of a frame, and the voices are stopped with it.
    engine.RunFrame();
    EXPECT_TRUE(voices[0].ended && voices[1].ended);
}

TEST(AudioSourceTest, ALoopPausesAndResumesWithOrWithoutADevice) {
    // Without a device there is no voice to ask, so the source must keep its own playing state.
    // With one, Resume continues the paused voice, which leaves the count at 1.
    for (const bool hasDevice : {true, false}) {
        FakeHost host;
        Host services = host.Get();
        if (!hasDevice) services.sound = nullptr;
        Engine engine(services);
        AudioSource& source = engine.CreateObject("music").Add<AudioSource>();
        source.SetClip(std::make_shared<AudioClip>());
        source.SetLoop(true);

        source.Play();
        source.Pause();
        EXPECT_FALSE(source.IsPlaying());
        EXPECT_TRUE(!hasDevice || host.sound.voices.at(0).paused);
        source.Resume();
        EXPECT_TRUE(source.IsPlaying());
        EXPECT_EQ(host.sound.voices.size(), hasDevice ? 1u : 0u);
        source.Stop();
        EXPECT_FALSE(source.IsPlaying());
    }
}

}  // namespace
}  // namespace Quorvel::Testing
