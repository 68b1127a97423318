#pragma once

#include <memory>
#include <string_view>

#include "Audio/Tone.h"
#include "Engine/Scene/AudioSource.h"
#include "Engine/Scene/Preferences.h"

namespace Quorvel::Audio {

/// The effect tones and the player's switch for them.
class SoundEffects {
public:
    static constexpr std::string_view PreferenceKey = "Quorvel.Sound";
    /// Set once the effects have been turned off for a quiet first start.
    static constexpr std::string_view QuietStartKey = "Quorvel.QuietStartV08";

    /// Computes the tones and reads the switch. In verification nothing sounds and no preference is touched.
    void Initialize(AudioSource& source, bool verification);

    bool IsOn() const { return on_; }
    void Toggle();
    /// Sounds over whatever is playing already.
    void Play(Tone tone);

private:
    Handle<AudioSource> source_;
    Preferences* preferences_ = nullptr;  // The engine's, which outlives every component.
    std::shared_ptr<const AudioClip> clickClip_;
    std::shared_ptr<const AudioClip> rewardClip_;
    bool verification_ = false;
    bool on_ = false;
};

}  // namespace Quorvel::Audio
