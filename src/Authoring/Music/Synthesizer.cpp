#include "Authoring/Music/Synthesizer.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "Base/Errors.h"
#include "Base/Math.h"

namespace Quorvel::Authoring {
namespace {

constexpr double Turn = 2 * std::numbers::pi;
constexpr float Peak = 0.85f;
constexpr double VibratoHertz = 5;

struct Partial {
    double ratio;  // To the note's frequency.
    double level;
    double fading;  // Per second.
};

struct Instrument {
    std::string_view name;
    double attack;   // Seconds to full level.
    double release;  // Seconds it rings on after the note.
    double vibrato;  // As a share of the frequency.
    std::array<Partial, 5> partials;
};

constexpr Instrument Instruments[] = {
    {"flute", 0.07, 0.16, 0.004, {{{1, 1, 0.3}, {2, 0.22, 0.5}, {3, 0.09, 0.8}, {4, 0.025, 1.5}, {5, 0.01, 3}}}},
    {"lute", 0.004, 0.9, 0, {{{1, 1, 2.6}, {2, 0.55, 4}, {3, 0.3, 6}, {4, 0.14, 9}, {6, 0.07, 15}}}},
    {"bass", 0.012, 0.2, 0, {{{1, 1, 1}, {2, 0.5, 1.6}, {3, 0.22, 2.6}, {4, 0.1, 4}, {5, 0.04, 7}}}},
    {"bell", 0.003, 1.6, 0, {{{1, 1, 1.8}, {2, 0.2, 3}, {3, 0.08, 5}, {4.07, 0.12, 8}, {5.4, 0.04, 14}}}},
};

/// The inn's walls: each sends the sound round again, a little later and quieter.
struct Echo {
    double delay;  // Seconds.
    float feedback;
};
constexpr Echo Echoes[] = {{0.0437, 0.76f}, {0.0589, 0.71f}, {0.0731, 0.66f}, {0.0971, 0.58f}};
constexpr float EchoLevel = 0.07f;

const Instrument& FindInstrument(std::string_view name) {
    const auto* found = std::ranges::find(Instruments, name, &Instrument::name);
    if (found == std::end(Instruments)) throw InvalidDataException(fmt::format("There is no instrument '{}'.", name));
    return *found;
}

/// The sound `time` seconds into a note. It starts and ends in silence, so no note clicks.
double Sound(const Instrument& instrument, const Note& note, double time) {
    const double rise = std::min(time / instrument.attack, 1.0);
    const double fall = std::clamp(1 - (time - note.length) / instrument.release, 0.0, 1.0);
    // A player lets the vibrato grow into a long note.
    const double waver = instrument.vibrato * std::min(time, 1.0) * std::sin(Turn * VibratoHertz * time) / VibratoHertz;
    const double phase = note.frequency * (Turn * time + waver);
    double sum = 0;
    for (const Partial& partial : instrument.partials) {
        sum += partial.level * std::exp(-partial.fading * time) * std::sin(partial.ratio * phase);
    }
    return sum * rise * fall * fall;
}

void Play(const Voice& voice, int sampleRate, std::vector<float>& loop) {
    const Instrument& instrument = FindInstrument(voice.instrument);
    for (const Note& note : voice.notes) {
        const int first = RoundToInt(note.start * sampleRate);
        const int count = RoundToInt((note.length + instrument.release) * sampleRate);
        for (int i = 0; i < count; ++i) {
            const double time = static_cast<double>(i) / sampleRate;
            loop[(first + i) % loop.size()] += static_cast<float>(voice.level * Sound(instrument, note, time));
        }
    }
}

void AddRoom(int sampleRate, std::vector<float>& loop) {
    const std::vector<float> dry = loop;
    for (const Echo& echo : Echoes) {
        std::vector<float> line(RoundToInt(echo.delay * sampleRate));
        // Only the second time round is heard, when the end of the tune already hangs in the air.
        for (std::size_t i = 0; i < 2 * dry.size(); ++i) {
            float& returning = line[i % line.size()];
            if (i >= dry.size()) loop[i - dry.size()] += EchoLevel * returning;
            returning = dry[i % dry.size()] + echo.feedback * returning;
        }
    }
}

void Normalize(std::vector<float>& loop) {
    const auto [lowest, highest] = std::ranges::minmax(loop);
    const float loudest = std::max(-lowest, highest);
    if (loudest == 0) return;
    for (float& sample : loop) sample *= Peak / loudest;
}

}  // namespace

std::vector<float> RenderLoop(const Score& score, int sampleRate) {
    std::vector<float> loop(RoundToInt(score.seconds * sampleRate));
    for (const Voice& voice : score.voices) Play(voice, sampleRate, loop);
    AddRoom(sampleRate, loop);
    Normalize(loop);
    return loop;
}

}  // namespace Quorvel::Authoring
