#pragma once

#include <limits>
#include <memory>
#include <string_view>

#include "Audio/SoundEffects.h"
#include "Engine/Scene/AudioSource.h"

namespace Quorvel::Audio {

/// The looping tune. It falls silent at once whenever the screen is not the player's, and fades back in from where
/// it stopped.
class ShopMusic final : public Component {
public:
    static constexpr std::string_view PreferenceKey = "Quorvel.Music";
    /// One switch once covered both layers; it decides until the music has a preference of its own.
    static constexpr std::string_view LegacySoundPreferenceKey = SoundEffects::PreferenceKey;
    static constexpr std::string_view ResourcePath = "Audio/OldTowerInnLoop";

    /// In verification the music never plays and no preference is touched.
    void Initialize(bool verification = false);

    /// The player's switch.
    bool MusicEnabled() const { return musicEnabled_; }
    void SetMusicEnabled(bool enabled, bool persist = true);
    void Toggle() { SetMusicEnabled(!musicEnabled_); }
    /// Holds the music while a scene loads or the splash shows.
    void SetTransitioning(bool transitioning);

    bool IsAudible() const;
    AudioSource* Source() const { return musicSource_; }

private:
    void OnUpdate() override;
    void OnFocusChanged(bool focused) override;
    void OnPauseChanged(bool paused) override;
    void OnDisable() override { Suspend(); }
    void OnDestroy() override;

    void PrepareSource();
    void StorePreference();
    void Suspend();

    Handle<AudioSource> musicSource_;
    std::shared_ptr<AudioClip> loop_;
    float volume_ = 0.12f;
    float fadeSeconds_ = 0.7f;

    enum class Playback { NotStarted, Playing, Suspended };
    Playback playback_ = Playback::NotStarted;
    bool initialized_ = false;
    bool verification_ = false;
    bool musicEnabled_ = false;
    bool focused_ = true;
    bool paused_ = false;
    bool transitioning_ = false;
    double unpausedAt_ = -std::numeric_limits<double>::infinity();  ///< When the application last came back.

    QUORVEL_AUTHORED(ShopMusic, Component, musicSource_, loop_, volume_, fadeSeconds_)
};

}  // namespace Quorvel::Audio
