/*
 * Plays clips on SDL_mixer's channels and fades their changes. `Play` fills a free channel and
 * registers `ApplyGlide`, which the mixer then calls for each block to move the gain towards its
 * goal. The other calls mostly just set a goal or a flag, through atomics that both threads share.
 * `Settle` must be called regularly: it does the actual pausing and halting once `ApplyGlide` has
 * reported silence, and until then a stopped voice keeps its channel.
 */
#include "Engine/Platform/MixerOutput.h"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <cmath>

#include "Base/Log.h"

namespace Quorvel::Platform {
namespace {

constexpr int SampleRate = 44100;
constexpr int Channels = 2;
constexpr int BufferSamples = 1024;
constexpr std::string_view NoDevice = "There is no sound device, so the game is silent";
// 0.03 seconds at 44,100 Hz make 1,323 frames, a little more than one block of 1,024.
constexpr float GlideFrames = static_cast<float>(MixerOutput::GlideSeconds * SampleRate);

/// The clip's samples in the device's form; empty when SDL cannot convert them.
std::vector<float> Convert(const AudioClip& clip) {
    const std::unique_ptr<SDL_AudioStream, decltype(&SDL_FreeAudioStream)> stream(
        SDL_NewAudioStream(AUDIO_F32SYS, static_cast<Uint8>(clip.channels), clip.sampleRate, AUDIO_F32SYS, Channels,
                           SampleRate),
        SDL_FreeAudioStream);
    const int bytes = static_cast<int>(clip.samples.size() * sizeof(float));
    // Without the flush, the stream could keep back the end of the clip while it waits for more
    // input.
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
        // The subsystem moves into the thread, so `audio_` is empty when the throw destroys the
        // members, and the caller does not wait for the closing.
        closing = std::jthread([audio = std::move(audio_)]() mutable { audio.reset(); });
        throw error;
    }
    Mix_AllocateChannels(static_cast<int>(channels_.size()));
}

MixerOutput::~MixerOutput() {
    using Stopwatch = std::chrono::steady_clock;
    constexpr auto Block = std::chrono::microseconds(1'000'000 * BufferSamples / SampleRate);
    // Each channel now heads for silence whatever its level, as for a pause.
    for (Channel& channel : channels_) channel.held = true;
    const auto sounding = [this] {
        for (int channel = 0; channel < std::ssize(channels_); ++channel)
            if (Mix_Playing(channel) != 0 && Mix_Paused(channel) == 0 && !channels_[channel].silent) return true;
        return false;
    };
    // The wait has a limit, in case the device no longer asks for blocks: 30 ms for the glide and
    // four blocks of about 23 ms, some 123 ms in all.
    const auto deadline = Stopwatch::now() + std::chrono::duration<double>(GlideSeconds) + 4 * Block;
    while (sounding() && Stopwatch::now() < deadline) std::this_thread::sleep_for(Block / 4);
    // The device still has the last block that the mixer wrote to play.
    std::this_thread::sleep_for(Block);
    Mix_CloseAudio();
    Mix_Quit();
}

void MixerOutput::ApplyGlide(int /*index*/, void* stream, int bytes, void* data) {
    Channel& channel = *static_cast<Channel*>(data);
    const bool held = channel.held;
    const float goal = held ? 0 : channel.level.load();
    float gain = channel.gain.load(std::memory_order_relaxed);
    float step = channel.step.load(std::memory_order_relaxed);
    // Each new goal is reached in the same time, however far it is.
    if (goal != channel.goal.load(std::memory_order_relaxed)) {
        channel.goal.store(goal, std::memory_order_relaxed);
        // From 1 to 0.25 the step is 0.75 / 1,323 a frame, and from 1 to 0 it is 1 / 1,323; both
        // take 30 ms. A goal that changes midway starts a new glide from the gain reached so far.
        step = std::abs(goal - gain) / GlideFrames;
        channel.step.store(step, std::memory_order_relaxed);
    }
    auto* samples = static_cast<float*>(stream);
    const int frames = bytes / static_cast<int>(sizeof(float) * Channels);
    for (int frame = 0; frame < frames; ++frame) {
        // The last step is cut short at the goal, so the gain lands on it exactly. The test for a
        // gain of 0 below relies on that.
        if (gain != goal) gain = gain < goal ? std::min(goal, gain + step) : std::max(goal, gain - step);
        for (int side = 0; side < Channels; ++side) samples[frame * Channels + side] *= gain;
    }
    channel.gain.store(gain, std::memory_order_relaxed);
    channel.silent = held && gain == 0;
}

void MixerOutput::Channel::Clear() {
    voice = 0;
    clip = nullptr;
    converted = {};
    chunk = {};
    pausing = stopping = false;
}

SoundOutput::Voice MixerOutput::Play(std::shared_ptr<const AudioClip> clip, float volume, bool loop) {
    const Voice voice = ++lastVoice_;
    const int free = Mix_GroupAvailable(-1);
    // With no channel free the number belongs to none, so `HasEnded` is true for it from the
    // start.
    if (free < 0) return voice;

    // This takes the mixer's lock, which orders its last reads of the channel's old samples before they are let go.
    Mix_UnregisterAllEffects(free);
    Channel& channel = channels_[free];
    channel.Clear();
    channel.voice = voice;
    channel.clip = std::move(clip);
    if (channel.clip->sampleRate != SampleRate || channel.clip->channels != Channels) {
        channel.converted = Convert(*channel.clip);
        if (channel.converted.empty()) {
            LogWarning(fmt::format("The sound {} could not be converted for the device, so it is not played.",
                                   channel.clip->name));
            channel.Clear();
            return voice;
        }
    }
    // The channel is silent, so the mixer's thread does not read its gain until it plays.
    const float level = Clamp01(volume);
    channel.level = channel.gain = channel.goal = level;
    channel.step = 0;
    channel.held = channel.silent = false;
    if (Mix_RegisterEffect(free, ApplyGlide, nullptr, &channel) == 0) {
        LogWarning(fmt::format("The sound {} could not be given its volume, so it is not played.", channel.clip->name));
        channel.Clear();
        return voice;
    }
    const std::vector<float>& samples = channel.converted.empty() ? channel.clip->samples : channel.converted;
    auto* bytes = reinterpret_cast<Uint8*>(const_cast<float*>(samples.data()));
    // The leading 0 tells the mixer that it does not own the samples. They stay in the clip or in
    // `converted`, which the channel must keep until the mixer has stopped reading.
    channel.chunk = {0, bytes, static_cast<Uint32>(samples.size() * sizeof(float)), MIX_MAX_VOLUME};
    Mix_Volume(free, MIX_MAX_VOLUME);
    Mix_PlayChannel(free, &channel.chunk, loop ? -1 : 0);
    return voice;
}

std::optional<int> MixerOutput::ChannelOf(Voice voice) const {
    for (int channel = 0; channel < std::ssize(channels_); ++channel)
        if (channels_[channel].voice == voice && !channels_[channel].stopping && Mix_Playing(channel) != 0)
            return channel;
    return std::nullopt;
}

void MixerOutput::SetVolume(Voice voice, float volume) {
    if (const auto channel = ChannelOf(voice)) channels_[*channel].level = Clamp01(volume);
}

void MixerOutput::SetPaused(Voice voice, bool paused) {
    const auto channel = ChannelOf(voice);
    if (!channel) return;
    channels_[*channel].pausing = paused;
    channels_[*channel].held = paused;
    // One that has not fallen silent yet simply turns back.
    if (!paused && Mix_Paused(*channel) != 0) Mix_Resume(*channel);
}

void MixerOutput::Stop(Voice voice) {
    const auto channel = ChannelOf(voice);
    if (!channel) return;
    // The mixer runs no effects on a paused channel, so `silent` would get no update there. It had
    // fallen silent before it was paused, so halting it makes no click.
    if (Mix_Paused(*channel) != 0) {
        Mix_HaltChannel(*channel);
        return;
    }
    channels_[*channel].stopping = true;
    channels_[*channel].held = true;
}

void MixerOutput::Settle() {
    for (int channel = 0; channel < std::ssize(channels_); ++channel) {
        Channel& entry = channels_[channel];
        if ((!entry.pausing && !entry.stopping) || !entry.silent) continue;
        // A stop wins over a pause asked for earlier. The halt must come before `Clear`, which
        // frees samples that the mixer may still be reading.
        if (entry.stopping) {
            Mix_HaltChannel(channel);
            entry.Clear();
        } else {
            Mix_Pause(channel);
            // Only the request is done with: `held` stays set, so the gain remains at 0 until the
            // voice is resumed.
            entry.pausing = false;
        }
    }
}

}  // namespace Quorvel::Platform
