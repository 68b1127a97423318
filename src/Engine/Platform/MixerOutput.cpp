#include "Engine/Platform/MixerOutput.h"

#include <fmt/core.h>

#include "Base/Log.h"

namespace Quorvel::Platform {
namespace {

constexpr int SampleRate = 44100;
constexpr int Channels = 2;
constexpr int BufferSamples = 1024;
constexpr std::string_view NoDevice = "There is no sound device, so the game is silent";

int ToMixerVolume(float volume) {
    return RoundToInt(Clamp01(volume) * MIX_MAX_VOLUME);
}

/// The clip's samples in the device's form; empty when SDL cannot convert them.
std::vector<float> Convert(const AudioClip& clip) {
    const std::unique_ptr<SDL_AudioStream, decltype(&SDL_FreeAudioStream)> stream(
        SDL_NewAudioStream(AUDIO_F32SYS, static_cast<Uint8>(clip.channels), clip.sampleRate, AUDIO_F32SYS, Channels,
                           SampleRate),
        SDL_FreeAudioStream);
    const int bytes = static_cast<int>(clip.samples.size() * sizeof(float));
    if (!stream || SDL_AudioStreamPut(stream.get(), clip.samples.data(), bytes) != 0 ||
        SDL_AudioStreamFlush(stream.get()) != 0) {
        return {};
    }
    std::vector<float> converted(static_cast<std::size_t>(SDL_AudioStreamAvailable(stream.get())) / sizeof(float));
    const int got =
        SDL_AudioStreamGet(stream.get(), converted.data(), static_cast<int>(converted.size() * sizeof(float)));
    converted.resize(got > 0 ? static_cast<std::size_t>(got) / sizeof(float) : 0);
    return converted;
}

}  // namespace

MixerOutput::MixerOutput(std::jthread& closing) : audio_(std::make_unique<SdlSubsystem>(SDL_INIT_AUDIO, NoDevice)) {
    if (Mix_OpenAudioDevice(SampleRate, AUDIO_F32SYS, Channels, BufferSamples, nullptr, 0) != 0) {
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
    const int free = Mix_GroupAvailable(-1);
    if (free < 0) return voice;

    Channel& channel = channels_[free];
    channel = {voice, std::move(clip)};
    if (channel.clip->sampleRate != SampleRate || channel.clip->channels != Channels) {
        channel.converted = Convert(*channel.clip);
        if (channel.converted.empty()) {
            LogWarning(fmt::format("The sound {} could not be converted for the device, so it is not played.",
                                   channel.clip->name));
            channel = {};
            return voice;
        }
    }
    const std::vector<float>& samples = channel.converted.empty() ? channel.clip->samples : channel.converted;
    auto* bytes = reinterpret_cast<Uint8*>(const_cast<float*>(samples.data()));
    channel.chunk = {0, bytes, static_cast<Uint32>(samples.size() * sizeof(float)), MIX_MAX_VOLUME};
    Mix_Volume(free, ToMixerVolume(volume));
    Mix_PlayChannel(free, &channel.chunk, loop ? -1 : 0);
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
