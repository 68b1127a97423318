/*
 * Converts between 16-bit WAV files and clips of float samples, using SDL to read but building the
 * written file by hand. Both ways share one scale, 32767 for 1.0, and low-byte-first order
 * whatever the machine.
 */
#include "Engine/Platform/SoundFile.h"

#include <fmt/core.h>

#include "Base/Errors.h"
#include "Engine/Platform/Sdl.h"

namespace Quorvel::Platform {
namespace {

constexpr float FullScale = 32767;
constexpr int BytesPerSample = 2;

std::string LittleEndian(std::int64_t value, int byteCount) {
    std::string bytes;
    for (int i = 0; i < byteCount; ++i) bytes += static_cast<char>(value >> (8 * i));
    return bytes;
}

// The size counts the content alone, without tag or size field. Contents here have even lengths,
// so no padding byte is needed.
std::string Chunk(const char* tag, const std::string& content) {
    return tag + LittleEndian(std::ssize(content), 4) + content;
}

}  // namespace

AudioClip ReadWav(const Path& file) {
    SDL_AudioSpec format{};
    Uint8* loaded = nullptr;
    Uint32 byteCount = 0;
    if (!SDL_LoadWAV(file.c_str(), &format, &loaded, &byteCount))
        ThrowSdlError(fmt::format("The sound {} could not be read", file.string()));
    // Keeps the start of the buffer for freeing, since `loaded` itself moves on below.
    const SdlPtr<Uint8> bytes(loaded);
    if (format.channels < 1 || format.channels > 2 || format.format != AUDIO_S16LSB) {
        throw InvalidDataException(
            fmt::format("The sound {} is not one or two channels of 16-bit samples.", file.string()));
    }

    AudioClip clip{file.stem().string(), format.freq, std::vector<float>(byteCount / BytesPerSample), format.channels};
    for (float& sample : clip.samples) {
        // The cast to 16 bits brings back the sign: bytes 01 80 make 0x8001, which is -32767 and
        // so -1.0.
        sample = static_cast<float>(static_cast<std::int16_t>(loaded[0] | loaded[1] << 8)) / FullScale;
        loaded += BytesPerSample;
    }
    return clip;
}

void WriteWav(const AudioClip& clip, const Path& file) {
    constexpr int plainSamples = 1;
    // A frame is one sample for each channel: two channels take 4 bytes, so 44100 frames a second
    // give 176400 bytes a second.
    const int frameBytes = clip.channels * BytesPerSample;
    const std::string format = LittleEndian(plainSamples, 2) + LittleEndian(clip.channels, 2) +
                               LittleEndian(clip.sampleRate, 4) + LittleEndian(clip.sampleRate * frameBytes, 4) +
                               LittleEndian(frameBytes, 2) + LittleEndian(8 * BytesPerSample, 2);
    std::string samples;
    samples.reserve(clip.samples.size() * BytesPerSample);
    for (const float sample : clip.samples) {
        const int value = RoundToInt(std::clamp(sample, -1.0f, 1.0f) * FullScale);
        samples += static_cast<char>(value);
        samples += static_cast<char>(value >> 8);
    }
    FileSystem::Disk().Write(file, Chunk("RIFF", "WAVE" + Chunk("fmt ", format) + Chunk("data", samples)));
}

}  // namespace Quorvel::Platform
