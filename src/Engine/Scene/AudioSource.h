#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "Engine/Scene/Host.h"
#include "Engine/Scene/SceneObject.h"

namespace Quorvel {

/// Plays one clip of its own, and any number of one-shots over it. It never starts by itself.
/// Without a sound device it keeps its state all the same: a loop plays on, anything else ends at once.
class AudioSource final : public Component {
public:
    ~AudioSource() override;

    const std::shared_ptr<AudioClip>& Clip() const { return clip_; }
    /// The clip and the loop flag take effect at the next `Play`.
    void SetClip(std::shared_ptr<AudioClip> clip) { clip_ = std::move(clip); }
    bool Loops() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }
    float Volume() const { return volume_; }
    void SetVolume(float volume);
    bool IsMuted() const { return muted_; }
    void SetMuted(bool muted);

    /// Starts the clip from its beginning, in place of whatever was sounding.
    void Play();
    void PlayOneShot(std::shared_ptr<const AudioClip> clip);
    void Pause() { SetPaused(true); }
    void Resume() { SetPaused(false); }
    /// Ends the clip and every one-shot.
    void Stop();
    /// Something is sounding, or would be but for the mute; false while paused.
    bool IsPlaying() const;

private:
    void OnDisable() override { Stop(); }
    void SetPaused(bool paused);
    float HeardVolume() const { return muted_ ? 0 : volume_; }
    void ApplyVolume();
    void StartVoice(std::shared_ptr<const AudioClip> clip, bool loop);

    std::shared_ptr<AudioClip> clip_;
    float volume_ = 1;
    bool loop_ = false;
    bool muted_ = false;

    SoundOutput* output_ = nullptr;
    std::vector<SoundOutput::Voice> voices_;
    bool looping_ = false;
    bool paused_ = false;

    QUORVEL_AUTHORED(AudioSource, Component, clip_, volume_, loop_, muted_)
};

/// Marks where a scene is heard from. Sound is not placed in space, so it holds nothing.
class AudioListener final : public Component {};

}  // namespace Quorvel
