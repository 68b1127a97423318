#pragma once

#include <SDL_mixer.h>

#include <array>
#include <memory>
#include <thread>

#include "Engine/Platform/Sdl.h"
#include "Engine/Scene/Host.h"

namespace Quorvel::Platform {

/// The sound device. It runs at the rate of the game's clips and plays their samples where they lie.
class MixerOutput final : public SoundOutput {
public:
    /// Throws when there is no device. Closing SDL's sound then waits for its device watcher, up to a tenth of a
    /// second, so that is left to `closing`, a thread of its own.
    explicit MixerOutput(std::jthread& closing);
    ~MixerOutput() override;

    /// A clip of another rate, or one more than the mixer has channels for, ends at once.
    Voice Play(std::shared_ptr<const AudioClip> clip, float volume, bool loop) override;
    void SetVolume(Voice voice, float volume) override;
    void SetPaused(Voice voice, bool paused) override;
    void Stop(Voice voice) override;
    bool HasEnded(Voice voice) const override { return !ChannelOf(voice); }

private:
    /// The mixer's thread reads the chunk and the clip until the channel falls silent.
    struct Channel {
        Voice voice = 0;
        std::shared_ptr<const AudioClip> clip;
        Mix_Chunk chunk{};
    };

    std::optional<int> ChannelOf(Voice voice) const;

    std::unique_ptr<SdlSubsystem> audio_;
    std::array<Channel, 32> channels_;
    Voice lastVoice_ = 0;
};

}  // namespace Quorvel::Platform
