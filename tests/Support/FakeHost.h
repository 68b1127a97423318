#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Base/Log.h"
#include "Engine/Scene/Engine.h"
#include "Engine/Scene/SteppedClock.h"
#include "Support/TempFolder.h"

namespace Quorvel::Testing {

/// Assets that a test puts in by hand. Every font exists, with characters half as wide as its size.
class FakeAssets final : public AssetSource {
public:
    std::map<std::string, std::string, std::less<>> texts;
    std::map<std::string, std::shared_ptr<Sprite>, std::less<>> sprites;
    std::map<std::string, std::shared_ptr<AudioClip>, std::less<>> clips;
    /// Asked for whatever the maps lack, such as the built game's assets.
    AssetSource* fallback = nullptr;

    /// Adds a sprite that covers a clear texture of its own.
    Sprite& AddSprite(const std::string& path, int width, int height);

    std::optional<std::string> ReadText(std::string_view path) override;
    std::shared_ptr<Sprite> ReadSprite(std::string_view path) override;
    std::shared_ptr<Font> ReadFont(std::string_view path) override;
    std::shared_ptr<AudioClip> ReadAudio(std::string_view path) override;
};

/// Shows nothing, and remembers what it was asked.
class FakeDisplay final : public Display {
public:
    /// A change reaches the engine with its next frame.
    ScreenMetrics metrics;
    bool textEntry = false;
    std::vector<std::string> openedUrls;

    ScreenMetrics Metrics() const override { return metrics; }
    void Present(Engine& /*engine*/) override {}
    Texture Capture(const SceneOwner& /*scene*/) override { return Texture(metrics.width, metrics.height); }
    void SavePng(const Texture& /*picture*/, const std::filesystem::path& /*file*/) override {}
    void SetTextEntry(bool on) override { textEntry = on; }
    void OpenUrl(const std::string& url) override { openedUrls.push_back(url); }
};

/// Remembers every voice. One ends only when it is stopped or the test says so.
class FakeSound final : public SoundOutput {
public:
    struct Played {
        std::shared_ptr<const AudioClip> clip;
        float volume = 0;
        bool loop = false;
        bool paused = false;
        bool ended = false;
    };
    std::vector<Played> voices;

    Voice Play(std::shared_ptr<const AudioClip> clip, float volume, bool loop) override;
    void SetVolume(Voice voice, float volume) override { voices.at(voice).volume = volume; }
    void SetPaused(Voice voice, bool paused) override { voices.at(voice).paused = paused; }
    void Stop(Voice voice) override { voices.at(voice).ended = true; }
    bool HasEnded(Voice voice) const override { return voices.at(voice).ended; }
};

/// A machine without a window. It outlives the engines made on it, so a test can quit and launch again:
///
///     FakeHost host;
///     Engine engine(host.Get());
class FakeHost {
public:
    FakeHost();

    SteppedClock clock;
    FakeAssets assets;
    FakeDisplay display;
    FakeSound sound;
    TempFolder folder;
    /// Its data folder is `folder`.
    LaunchInfo launch;
    /// The message of every error and exception logged so far.
    std::vector<std::string> errors;

    Host Get() { return {clock, assets, display, &sound, launch}; }

private:
    Subscription log_;
};

void RunFrames(Engine& engine, int count);
/// One frame in which the key goes down.
void PressKey(Engine& engine, Key key, bool shift = false);
/// One frame in which the pointer does that.
void UsePointer(Engine& engine, PointerInput::Action action, Vec2 screenPoint);
/// Two frames: a press, and a release at the same point.
void ClickAt(Engine& engine, Vec2 screenPoint);

}  // namespace Quorvel::Testing
