/*
 * Computes two short tones once and plays them through a source that the caller supplies. One
 * switch governs both: Initialize reads it, Toggle flips and stores it, and Play checks it before
 * each tone.
 */
#include "Audio/SoundEffects.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "Engine/Scene/SceneOwner.h"

namespace Quorvel::Audio {
namespace {

constexpr float EffectsVolume = 0.13f;
constexpr int SampleRate = 22050;

/// A sine that swells for 10 ms and then dies away.
std::shared_ptr<const AudioClip> MakeTone(std::string name, float frequency, float length) {
    // The fraction is dropped: 0.09 s gives 1984 samples.
    const int count = static_cast<int>(length * SampleRate);
    std::vector<float> samples(count);
    for (int i = 0; i < count; ++i) {
        const float time = static_cast<float>(i) / SampleRate;
        const float remaining = 1 - static_cast<float>(i) / static_cast<float>(count);
        const float wave = std::sin(time * frequency * std::numbers::pi_v<float> * 2);
        // Both ends of the tone are near zero, which avoids an audible snap. Halfway through, the
        // squared fall leaves a quarter of the 0.5 peak, 0.125.
        samples[i] = wave * std::min(1.0f, time * 100) * (remaining * remaining) * 0.5f;
    }
    return std::make_shared<AudioClip>(AudioClip{std::move(name), SampleRate, std::move(samples)});
}

bool ReadSwitch(Preferences& preferences) {
    // This overrides a stored 1 as well, but just once: with the marker set, the player's later
    // choice stands.
    if (preferences.Get(SoundEffects::QuietStartKey) == 0) {
        preferences.Set(SoundEffects::PreferenceKey, 0);
        preferences.Set(SoundEffects::QuietStartKey, 1);
        preferences.Save();
    }
    return preferences.Get(SoundEffects::PreferenceKey) == 1;
}

}  // namespace

void SoundEffects::Initialize(AudioSource& source, bool verification) {
    source_ = source;
    verification_ = verification;
    clickClip_ = MakeTone("soft spell", 540, 0.09f);
    rewardClip_ = MakeTone("gold chime", 880, 0.2f);
    preferences_ = &source.Scene().Prefs();
    on_ = !verification && ReadSwitch(*preferences_);
    source.SetVolume(EffectsVolume);
    source.SetMuted(!on_);
}

void SoundEffects::Toggle() {
    on_ = !on_;
    if (source_) {
        source_->SetMuted(!on_);
        if (!on_) source_->Stop();
    }
    if (!verification_ && preferences_) {
        preferences_->Set(PreferenceKey, on_ ? 1 : 0);
        preferences_->Save();
    }
    // Play checks the new state, so the click is heard on switching on and not on switching off.
    Play(Tone::Click);
}

void SoundEffects::Play(Tone tone) {
    if (!verification_ && on_ && source_) source_->PlayOneShot(tone == Tone::Reward ? rewardClip_ : clickClip_);
}

}  // namespace Quorvel::Audio
