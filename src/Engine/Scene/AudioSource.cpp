/*
 * Starts clips as voices on the scene's sound output and keeps those voices, so that later changes
 * of volume, pausing and stopping reach each of them. The output is looked up anew whenever a
 * voice starts.
 */
#include "Engine/Scene/AudioSource.h"

#include <algorithm>
#include <utility>
#include "Engine/Scene/SceneOwner.h"

namespace Quorvel {

AudioSource::~AudioSource() {
    Stop();
}

void AudioSource::SetVolume(float volume) {
    if (std::exchange(volume_, volume) != volume) ApplyVolume();
}

void AudioSource::SetMuted(bool muted) {
    if (std::exchange(muted_, muted) != muted) ApplyVolume();
}

void AudioSource::ApplyVolume() {
    for (const SoundOutput::Voice voice : voices_) output_->SetVolume(voice, HeardVolume());
}

void AudioSource::Play() {
    Stop();
    // Set apart from the voices, so a loop counts as playing even when there is no output to sound
    // it.
    looping_ = clip_ && loop_;
    StartVoice(clip_, loop_);
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> clip) {
    StartVoice(std::move(clip), false);
}

void AudioSource::StartVoice(std::shared_ptr<const AudioClip> clip, bool loop) {
    output_ = Scene().Sound();
    if (!output_ || !clip) return;
    // Ended voices are dropped here, or the list would grow with every one-shot.
    std::erase_if(voices_, [this](SoundOutput::Voice voice) { return output_->HasEnded(voice); });
    voices_.push_back(output_->Play(std::move(clip), HeardVolume(), loop));
}

void AudioSource::SetPaused(bool paused) {
    paused_ = paused;
    for (const SoundOutput::Voice voice : voices_) output_->SetPaused(voice, paused);
}

void AudioSource::Stop() {
    // With no voices the output is never touched, so this also works before anything was played,
    // when the output is still null.
    for (const SoundOutput::Voice voice : std::exchange(voices_, {})) output_->Stop(voice);
    looping_ = false;
    paused_ = false;
}

bool AudioSource::IsPlaying() const {
    if (paused_) return false;
    return looping_ || std::ranges::any_of(voices_, [this](auto voice) { return !output_->HasEnded(voice); });
}

}  // namespace Quorvel
