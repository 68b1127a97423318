/*
 * Plays one looping clip whose right to sound is decided afresh on each update. Events and the
 * player's switch store a flag and, when it forbids music, silence the source at once; starting,
 * resuming and fading in happen in the update alone. Updates do nothing until Initialize has run.
 */
#include "Audio/ShopMusic.h"

#include <algorithm>

#include "Base/Log.h"
#include "Engine/Scene/SceneOwner.h"

namespace Quorvel::Audio {
namespace {

constexpr const char* SourceName = "Shop music source";
constexpr float QuietestAudibleVolume = 0.001f;
constexpr float ShortestFadeSeconds = 0.1f;

bool ReadInitialPreference(Preferences& preferences) {
    // SoundEffects sets the fallback key to 0 on its quiet first start, so while the music has no
    // preference of its own, whichever of the two initializes first decides what is read here.
    return preferences.Get(ShopMusic::PreferenceKey, preferences.Get(ShopMusic::LegacySoundPreferenceKey, 1)) == 1;
}

/// A damaged clip costs the player the music, never the session.
std::shared_ptr<AudioClip> LoadLoop(Resources& assets) {
    try {
        return assets.LoadAudio(ShopMusic::ResourcePath);
    } catch (const std::exception& error) {
        LogWarning(error.what());
        return nullptr;
    }
}

}  // namespace

void ShopMusic::Initialize(bool verification) {
    SceneOwner& engine = Scene();
    verification_ = verification;
    PrepareSource();
    focused_ = engine.HasFocus();
    paused_ = false;
    transitioning_ = false;
    playback_ = Playback::NotStarted;
    musicEnabled_ = !verification && ReadInitialPreference(engine.Prefs());
    initialized_ = true;
    // Once stored, the music's choice no longer follows the effects' switch.
    if (!verification && !engine.Prefs().Has(PreferenceKey)) StorePreference();
}

void ShopMusic::SetMusicEnabled(bool enabled, bool persist) {
    musicEnabled_ = enabled;
    if (initialized_ && !verification_ && persist) StorePreference();
    if (!enabled) Suspend();
}

void ShopMusic::SetTransitioning(bool transitioning) {
    transitioning_ = transitioning;
    if (transitioning) Suspend();
}

bool ShopMusic::IsAudible() const {
    return initialized_ && musicSource_ && musicSource_->IsPlaying() && !musicSource_->IsMuted() &&
           musicSource_->Volume() > QuietestAudibleVolume;
}

void ShopMusic::OnUpdate() {
    if (!initialized_ || !musicSource_ || !loop_) return;
    if (!musicEnabled_ || verification_ || !focused_ || paused_ || transitioning_) return Suspend();

    // Only the first start plays from the top; after a suspension the clip goes on from where it
    // paused.
    if (playback_ == Playback::NotStarted) musicSource_->Play();
    if (playback_ == Playback::Suspended) musicSource_->Resume();
    playback_ = Playback::Playing;

    // No frame runs while the application is paused, so the first one back spans the whole absence; the fade counts
    // only the time since the return.
    const float elapsed = std::min(Scene().DeltaTime(), static_cast<float>(Scene().Time() - unpausedAt_));
    // At a volume of 0.12 and a fade of 0.7 s, a frame of 0.02 s moves the volume by about 0.0034.
    // The lower bound keeps a fade of zero from dividing by zero.
    const float step = elapsed * volume_ / std::max(ShortestFadeSeconds, fadeSeconds_);
    const float present = musicSource_->Volume();
    // The clamp lands on the target without overshooting, and also glides down when the source is
    // louder than it.
    musicSource_->SetVolume(std::clamp(volume_, present - step, present + step));
}

void ShopMusic::OnFocusChanged(bool focused) {
    focused_ = focused;
    if (!focused) Suspend();
}

void ShopMusic::OnPauseChanged(bool paused) {
    paused_ = paused;
    if (paused) return Suspend();
    unpausedAt_ = Scene().RealTime();
}

void ShopMusic::OnDestroy() {
    if (musicSource_) musicSource_->Stop();
}

void ShopMusic::PrepareSource() {
    if (!musicSource_) {
        // An existing child is used again, so that a second Initialize adds no second source.
        SceneObject* child = Object().Child(SourceName);
        musicSource_ = (child ? *child : Object().AddChild(SourceName)).GetOrAdd<AudioSource>();
    }
    if (!loop_) loop_ = LoadLoop(Scene().Assets());
    musicSource_->Stop();
    musicSource_->SetLoop(true);
    musicSource_->SetVolume(0);
    musicSource_->SetClip(loop_);
    musicSource_->SetMuted(verification_);
}

void ShopMusic::StorePreference() {
    Preferences& preferences = Scene().Prefs();
    preferences.Set(PreferenceKey, musicEnabled_ ? 1 : 0);
    preferences.Save();
}

void ShopMusic::Suspend() {
    if (!musicSource_) return;
    musicSource_->SetVolume(0);
    // A clip that never started must stay NotStarted, or the next update would resume it instead
    // of playing it.
    if (playback_ != Playback::Playing) return;
    musicSource_->Pause();
    playback_ = Playback::Suspended;
}

}  // namespace Quorvel::Audio
