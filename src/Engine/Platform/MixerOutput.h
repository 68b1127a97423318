#pragma once

#include <SDL_mixer.h>

#include <array>
#include <memory>
#include <thread>
#include <vector>

#include "Engine/Platform/Sdl.h"
#include "Engine/Scene/Host.h"

namespace Quorvel::Platform {

/// The sound device, in stereo at 44,100 Hz. A clip in that form plays from its samples where they lie; any other
/// is converted to it as it starts.
class MixerOutput final : public SoundOutput {
public:
    /// Throws when there is no device. Closing SDL's sound then waits for its device watcher, up to a tenth of a
    /// second, so that is left to `closing`, a thread of its own.
    explicit MixerOutput(std::jthread& closing);
    ~MixerOutput() override;

    /// A clip that cannot be converted, or one more than the mixer has channels for, ends at once.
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
        std::vector<float> converted;  ///< Empty when the clip is already in the device's form.
        Mix_Chunk chunk{};
    };

    std::optional<int> ChannelOf(Voice voice) const;

    std::unique_ptr<SdlSubsystem> audio_;
    std::array<Channel, 32> channels_;
    Voice lastVoice_ = 0;
};

}  // namespace Quorvel::Platform
