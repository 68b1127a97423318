#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Base/Geometry.h"
#include "Base/Time.h"
#include "Engine/Scene/Assets.h"

// Everything the engine needs from the machine. The platform layer implements it, and so do tests.

namespace Quorvel {

class Engine;
class SceneOwner;

class Clock {
public:
    virtual ~Clock() = default;

    /// Called before each frame reads the time, so that a stepped clock can move on.
    virtual void BeginFrame() {}
    /// Since start-up; never goes back.
    virtual double Seconds() const = 0;
    /// The wall clock; it may jump either way.
    virtual UtcTicks UtcNow() const = 0;
};

/// Reads assets by resource path: relative, with "/" and without an extension ("UI/Icons/coin").
/// A missing asset gives nothing; a damaged one throws. `Resources` does the caching.
class AssetSource {
public:
    virtual ~AssetSource() = default;

    /// The JSON file of that path: a scene or a fixture.
    virtual std::optional<std::string> ReadText(std::string_view path) = 0;
    virtual std::shared_ptr<Sprite> ReadSprite(std::string_view path) = 0;
    virtual std::shared_ptr<Font> ReadFont(std::string_view path) = 0;
    virtual std::shared_ptr<AudioClip> ReadAudio(std::string_view path) = 0;
};

struct ScreenMetrics {
    int width = 1600;  ///< In pixels.
    int height = 1000;
    Rect safeArea{};  ///< Pixels from the bottom-left corner, as the device reports it; may be empty.
    float dpi = 0;    ///< 0 when unknown.
    bool mobile = false;

    Vec2 Size() const { return {static_cast<float>(width), static_cast<float>(height)}; }
    /// The safe area, or the whole screen when it is empty.
    Rect SafeAreaOrScreen() const { return safeArea.IsEmpty() ? Rect{0, 0, Size().x, Size().y} : safeArea; }
};

/// The screen, and what else the desktop or phone does for the game.
class Display {
public:
    virtual ~Display() = default;

    /// Read once at the start of each frame.
    virtual ScreenMetrics Metrics() const = 0;
    /// Shows the engine's scene; called once a frame, after the late updates.
    virtual void Present(Engine& engine) = 0;
    /// Renders the scene as it is now, off screen and at screen size.
    virtual Texture Capture(const SceneOwner& scene) = 0;
    /// Throws when the file cannot be written.
    virtual void SavePng(const Texture& picture, const std::filesystem::path& file) = 0;
    /// While it is on, typing arrives as `TypedText`, and a phone shows its keyboard.
    virtual void SetTextEntry(bool on) = 0;
    virtual void OpenUrl(const std::string& url) = 0;
};

/// Mixes any number of voices. Calls about a voice that has ended are ignored.
class SoundOutput {
public:
    using Voice = std::int64_t;

    virtual ~SoundOutput() = default;

    virtual Voice Play(std::shared_ptr<const AudioClip> clip, float volume, bool loop) = 0;
    virtual void SetVolume(Voice voice, float volume) = 0;
    virtual void SetPaused(Voice voice, bool paused) = 0;
    virtual void Stop(Voice voice) = 0;
    /// True once the voice has run out or was stopped; a paused one has not ended.
    virtual bool HasEnded(Voice voice) const = 0;
    /// Called once a frame, and now and then while no frame runs, so that an output whose changes are heard over a
    /// moment can finish them.
    virtual void Settle() {}
};

/// How and where the program was started.
struct LaunchInfo {
    std::vector<std::string> arguments;  ///< Without the program's name.
    std::filesystem::path dataFolder;    ///< The player's saves and preferences; may not exist yet.
    std::filesystem::path assetsFolder;
    std::string version;
    std::string platform;
    bool batch = false;       ///< No window and no sound device.
    bool hasGraphics = true;  ///< Captures can be rendered.

    bool HasArgument(std::string_view argument) const;
};

/// The services must outlive the engine that is given them.
struct Host {
    Clock& clock;
    AssetSource& assets;
    Display& display;
    SoundOutput* sound = nullptr;  ///< Null without a sound device.
    LaunchInfo launch;
};

}  // namespace Quorvel
