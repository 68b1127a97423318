#include "Engine/Platform/MixerOutput.h"

#include <fmt/core.h>

#include "Base/Log.h"

namespace Quorvel::Platform {
namespace {

constexpr int SampleRate = 22050;
constexpr int BufferSamples = 512;
constexpr std::string_view NoDevice = "There is no sound device, so the game is silent";

int ToMixerVolume(float volume) {
    return RoundToInt(Clamp01(volume) * MIX_MAX_VOLUME);
}

}  // namespace

MixerOutput::MixerOutput(std::jthread& closing) : audio_(std::make_unique<SdlSubsystem>(SDL_INIT_AUDIO, NoDevice)) {
    if (Mix_OpenAudioDevice(SampleRate, AUDIO_F32SYS, 1, BufferSamples, nullptr, 0) != 0) {
        const IOException error = SdlError(NoDevice);
        closing = std::jthread([audio = std::move(audio_)]() mutable { audio.reset(); });
        throw error;
    }
    Mix_AllocateChannels(static_cast<int>(channels_.size()));
}

MixerOutput::~MixerOutput() {
    Mix_CloseAudio();
    Mix_Quit();
}

SoundOutput::Voice MixerOutput::Play(std::shared_ptr<const AudioClip> clip, float volume, bool loop) {
    const Voice voice = ++lastVoice_;
    if (clip->sampleRate != SampleRate) {
        LogWarning(fmt::format("The sound {} is not at {} Hz, so it is not played.", clip->name, SampleRate));
        return voice;
    }
    const int free = Mix_GroupAvailable(-1);
    if (free < 0) return voice;

    auto* bytes = reinterpret_cast<Uint8*>(const_cast<float*>(clip->samples.data()));
    const Mix_Chunk chunk{0, bytes, static_cast<Uint32>(clip->samples.size() * sizeof(float)), MIX_MAX_VOLUME};
    channels_[free] = {voice, std::move(clip), chunk};
    Mix_Volume(free, ToMixerVolume(volume));
    Mix_PlayChannel(free, &channels_[free].chunk, loop ? -1 : 0);
    return voice;
}

std::optional<int> MixerOutput::ChannelOf(Voice voice) const {
    for (int channel = 0; channel < std::ssize(channels_); ++channel)
        if (channels_[channel].voice == voice && Mix_Playing(channel) != 0) return channel;
    return std::nullopt;
}

void MixerOutput::SetVolume(Voice voice, float volume) {
    if (const auto channel = ChannelOf(voice)) Mix_Volume(*channel, ToMixerVolume(volume));
}

void MixerOutput::SetPaused(Voice voice, bool paused) {
    if (const auto channel = ChannelOf(voice)) paused ? Mix_Pause(*channel) : Mix_Resume(*channel);
}

void MixerOutput::Stop(Voice voice) {
    if (const auto channel = ChannelOf(voice)) Mix_HaltChannel(*channel);
}

}  // namespace Quorvel::Platform
