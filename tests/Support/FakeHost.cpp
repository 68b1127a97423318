#include "Support/FakeHost.h"

namespace Quorvel::Testing {
namespace {

// Midnight UTC on 1 January 2025, a fixed start that keeps tests independent of the machine's
// clock.
constexpr UtcTicks NewYear2025 = UnixEpochTicks + 1'735'689'600 * TicksPerSecond;

class EvenFont final : public Font {
public:
    float Ascent() const override { return 0.8f; }
    float LineHeight() const override { return 1; }
    float Advance(char32_t /*character*/, bool /*bold*/) const override { return 0.5f; }
};

}  // namespace

// The sprite is named by what follows the last slash, so "Icons/Coin" gives "Coin". Without a
// slash, rfind gives npos, which plus 1 wraps to 0 and keeps the whole path. A second call for the
// same path replaces the entry.
Sprite& FakeAssets::AddSprite(const std::string& path, int width, int height) {
    Sprite sprite{path.substr(path.rfind('/') + 1), std::make_shared<Texture>(width, height), {0, 0, width, height}};
    return *(sprites[path] = std::make_shared<Sprite>(std::move(sprite)));
}

std::optional<std::string> FakeAssets::ReadText(std::string_view path) {
    if (const auto entry = texts.find(path); entry != texts.end()) return entry->second;
    return fallback ? fallback->ReadText(path) : std::nullopt;
}

std::shared_ptr<Sprite> FakeAssets::ReadSprite(std::string_view path) {
    if (const auto entry = sprites.find(path); entry != sprites.end()) return entry->second;
    return fallback ? fallback->ReadSprite(path) : nullptr;
}

std::shared_ptr<Font> FakeAssets::ReadFont(std::string_view path) {
    return fallback ? fallback->ReadFont(path) : std::make_shared<EvenFont>();
}

std::shared_ptr<AudioClip> FakeAssets::ReadAudio(std::string_view path) {
    if (const auto entry = clips.find(path); entry != clips.end()) return entry->second;
    return fallback ? fallback->ReadAudio(path) : nullptr;
}

SoundOutput::Voice FakeSound::Play(std::shared_ptr<const AudioClip> clip, float volume, bool loop) {
    // The voice handed out is the index of its entry, so entries must stay in place while a voice
    // is in use.
    voices.push_back({std::move(clip), volume, loop});
    return std::ssize(voices) - 1;
}

FakeHost::FakeHost()
    : clock(NewYear2025),
      launch{.dataFolder = folder.Get(), .version = "0.0.0", .platform = "Test", .batch = true},
      log_(ListenToLog([this](const LogEntry& entry) {
          // The listener holds this, and log_ is declared after errors, so it is destroyed first.
          if (entry.IsError()) errors.push_back(entry.message);
      })) {}

void RunFrames(Engine& engine, int count) {
    for (int frame = 0; frame < count; ++frame) engine.RunFrame();
}

void PressKey(Engine& engine, Key key, bool shift) {
    const InputEvent input[] = {KeyInput{key, shift}};
    engine.RunFrame(input);
}

void UsePointer(Engine& engine, PointerInput::Action action, Vec2 screenPoint) {
    const InputEvent input[] = {PointerInput{action, screenPoint}};
    engine.RunFrame(input);
}

void ClickAt(Engine& engine, Vec2 screenPoint) {
    UsePointer(engine, PointerInput::Action::Down, screenPoint);
    UsePointer(engine, PointerInput::Action::Up, screenPoint);
}

}  // namespace Quorvel::Testing
