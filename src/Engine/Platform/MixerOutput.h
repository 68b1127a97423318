#pragma once

#include <SDL_mixer.h>

#include <array>
#include <atomic>
#include <memory>
#include <thread>
#include <vector>

#include "Engine/Platform/Sdl.h"
#include "Engine/Scene/Host.h"

namespace Quorvel::Platform {

/// The sound device, in stereo at 44,100 Hz. A clip in that form plays from its samples where they lie; any other
/// is converted to it as it starts.
///
/// A voice starts at its volume, but every later change glides there over `GlideSeconds`: a new volume, a pause, a
/// resumption and a stop alike, so that none of them steps the wave, which would be heard as a click. A pause or a
/// stop therefore takes effect once the voice has fallen silent, at the next `Settle`.
class MixerOutput final : public SoundOutput {
public:
    static constexpr double GlideSeconds = 0.03;

    /// Throws when there is no device. Closing SDL's sound then waits for its device watcher, up to a tenth of a
    /// second, so that is left to `closing`, a thread of its own.
    explicit MixerOutput(std::jthread& closing);
    /// Lets every voice fall silent first.
    ~MixerOutput() override;

    /// A clip that cannot be converted, or one more than the mixer has channels for, ends at once.
    Voice Play(std::shared_ptr<const AudioClip> clip, float volume, bool loop) override;
    void SetVolume(Voice voice, float volume) override;
    void SetPaused(Voice voice, bool paused) override;
    /// The voice has ended at once for its caller, though it is heard a moment longer as it falls silent.
    void Stop(Voice voice) override;
    bool HasEnded(Voice voice) const override { return !ChannelOf(voice); }

    /// Pauses or halts the voices that have fallen silent since they were asked to.
    void Settle() override;

private:
    /// One of the mixer's channels. The game's thread keeps the voice; the mixer's thread reads its chunk and clip
    /// until the channel falls silent, and moves the channel's own gain towards the level asked for, sample by sample.
    struct Channel {
        Voice voice = 0;
        std::shared_ptr<const AudioClip> clip;
        std::vector<float> converted;  ///< Empty when the clip is already in the device's form.
        Mix_Chunk chunk{};
        bool pausing = false;
        bool stopping = false;  ///< Ended for the caller, but still falling silent.

        std::atomic<float> level{0};
        std::atomic<bool> held{false};  ///< Falling to silence for a pause or a stop, whatever the level.
        /// While the channel plays, the mixer's thread alone writes these: its gain and step, and whether it last
        /// ended a block held and silent.
        std::atomic<float> gain{0};
        std::atomic<float> goal{0};
        std::atomic<float> step{0};
        std::atomic<bool> silent{false};

        /// Lets go of the voice and its samples, once the mixer's thread no longer reads them. The gain is left to
        /// the next `Play`, which sets it while the channel is silent.
        void Clear();

        static_assert(std::atomic<float>::is_always_lock_free && std::atomic<bool>::is_always_lock_free);
    };

    static void ApplyGlide(int index, void* stream, int bytes, void* data);
    std::optional<int> ChannelOf(Voice voice) const;

    std::unique_ptr<SdlSubsystem> audio_;
    std::array<Channel, 32> channels_;
    Voice lastVoice_ = 0;
};

}  // namespace Quorvel::Platform
