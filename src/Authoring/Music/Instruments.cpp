#include "Authoring/Music/Instruments.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

#include "Base/Errors.h"
#include "Base/Math.h"

namespace Quorvel::Authoring {
namespace {

constexpr double Turn = 2 * std::numbers::pi;

/// White noise from -1 to 1 that is the same in every build.
class Noise {
public:
    explicit Noise(unsigned seed) : state_(seed * 2654435761u + 0x6D2B79F5u) {}

    double Next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return static_cast<double>(state_) / 2147483648.0 - 1;
    }

private:
    std::uint32_t state_;
};

double Pitch(const Note& note, const Touch& touch) {
    return note.frequency * std::exp2(touch.detune / 12);
}

/// Rises over `attack` and falls from the note's end to silence over `release`, so that no note clicks.
double Envelope(const Note& note, double attack, double release, double time) {
    const double rise = SmoothStep(static_cast<float>(time / attack));
    const double fall = std::clamp(1 - (time - note.length) / release, 0.0, 1.0);
    return rise * fall * fall;
}

/// A player lets the vibrato grow into a long note: the pitch's share that it sways by, `time` into the note.
double Sway(double depth, double hertz, double time) {
    return depth * std::min(time / 0.6, 1.0) * std::sin(Turn * hertz * time);
}

/// Harmonics of a waveform: each its level and how fast it fades, per second.
struct Partial {
    double level;
    double fading;
};

/// A wind or a bowed string: a few harmonics that sway together, with some breath or bow noise.
struct Blown {
    double attack;
    double release;
    double sway;
    double swayHertz;
    double breath;
    std::vector<Partial> partials;
};

void PlayBlown(const Blown& voice, const Note& note, const Touch& touch, int sampleRate, std::span<float> out) {
    Noise noise(touch.seed);
    const double frequency = Pitch(note, touch);
    // Each harmonic's level, fading by a factor every sample.
    std::vector<double> levels, fadings;
    for (const Partial& partial : voice.partials) {
        levels.push_back(partial.level);
        fadings.push_back(std::exp(-partial.fading / sampleRate));
    }
    double phase = 0, hiss = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double time = static_cast<double>(i) / sampleRate;
        phase += Turn * frequency * (1 + Sway(voice.sway, voice.swayHertz, time)) / sampleRate;
        // The harmonics by the recurrence sin((k + 1)x) = 2 cos(x) sin(kx) - sin((k - 1)x).
        const double twiceCosine = 2 * std::cos(phase);
        double previous = 0, current = std::sin(phase), sum = 0;
        for (std::size_t k = 0; k < levels.size(); ++k) {
            sum += levels[k] * current;
            levels[k] *= fadings[k];
            previous = std::exchange(current, twiceCosine * current - previous);
        }
        // The breath is strongest as the note speaks, and softened to a hush.
        hiss += 0.12 * (noise.Next() - hiss);
        const double breath = voice.breath * (0.3 + std::exp(-time / 0.06)) * hiss;
        out[i] +=
            static_cast<float>(touch.strength * (sum + breath) * Envelope(note, voice.attack, voice.release, time));
    }
}

/// A string that is plucked: a burst of noise that circles a delay one period long, losing its highs each turn.
struct Plucked {
    double attack;  ///< Seconds to full strength; a string that speaks sooner ticks as its first highs die.
    double release;
    double ringing;     ///< Seconds for the string to fall to a third.
    double brightness;  ///< The highest harmonic the pick brings out well; a thumb brings out fewer.
    double sheen;       ///< Hertz above which no pick brings much out.
    double plucked;     ///< Where along the string, as a share of it; it hollows the tone.
    double body;        ///< A sine at the fundamental, for weight.
};

/// Hertz above which a string keeps what the pick gives it for a turn or two at most, which is heard only as a tick.
constexpr double PickCeiling = 5000;

/// The share by which a smoothing draws its sound towards what comes in, every sample, to soften it above `hertz`.
double SmoothingShare(double hertz, int sampleRate) {
    return 1 - std::exp(-Turn * hertz / sampleRate);
}

/// The burst, softened twice above the pick's brightness and twice more above the pick's ceiling, brought to a peak
/// of 1, and faded in and out, so that it neither starts nor stops with a jump.
std::vector<double> Burst(const Plucked& string, double frequency, int length, int sampleRate, unsigned seed) {
    Noise noise(seed);
    const double brightness = SmoothingShare(std::min(string.brightness * frequency, string.sheen), sampleRate);
    const double ceiling = SmoothingShare(PickCeiling, sampleRate);
    const std::array shares{brightness, brightness, ceiling, ceiling};
    std::array<double, shares.size()> smoothed{};
    std::vector<double> burst(length);
    double loudest = 0;
    for (int i = 0; i < length; ++i) {
        double sample = noise.Next();
        for (std::size_t k = 0; k < shares.size(); ++k) sample = smoothed[k] += shares[k] * (sample - smoothed[k]);
        burst[i] = sample * std::sin(std::numbers::pi * (i + 0.5) / length);
        loudest = std::max(loudest, std::abs(burst[i]));
    }
    for (double& sample : burst) sample /= std::max(loudest, 1e-9);
    return burst;
}

void PlayPlucked(const Plucked& string, const Note& note, const Touch& touch, int sampleRate, std::span<float> out) {
    const double frequency = Pitch(note, touch);
    // The averaging in the loop adds half a sample to the period.
    const double period = sampleRate / frequency - 0.5;
    const double loss = std::exp(-period / (string.ringing * sampleRate));
    const int burst = RoundToInt(period);
    const int hollow = std::max(1, RoundToInt(period * string.plucked));

    std::vector<double> excitation = Burst(string, frequency, burst, sampleRate, touch.seed);
    excitation.resize(burst + hollow);
    std::vector<double> wave(out.size());
    const auto at = [&](double position) {
        if (position < 0) return 0.0;
        const auto whole = static_cast<std::size_t>(position);
        const double part = position - static_cast<double>(whole);
        return wave[whole] * (1 - part) + (whole + 1 < wave.size() ? wave[whole + 1] * part : 0.0);
    };
    for (std::size_t i = 0; i < out.size(); ++i) {
        const auto n = static_cast<double>(i);
        const double pluck = i < excitation.size()
                                 ? excitation[i] - (i >= static_cast<std::size_t>(hollow) ? excitation[i - hollow] : 0)
                                 : 0;
        wave[i] = pluck + loss * 0.5 * (at(n - period) + at(n - period - 1));
        const double time = n / sampleRate;
        const double weight = string.body * std::exp(-time / string.ringing) * std::sin(Turn * frequency * time);
        out[i] += static_cast<float>(touch.strength * (wave[i] + weight) *
                                     Envelope(note, string.attack, string.release, time));
    }
}

constexpr double BellAttack = 0.006;
constexpr double BellRelease = 1.6;

/// A small bell: one sine that bends another, the bending dying away faster than the ring.
void PlayBell(const Note& note, const Touch& touch, int sampleRate, std::span<float> out) {
    const double frequency = Pitch(note, touch);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double time = static_cast<double>(i) / sampleRate;
        const double bend = (0.25 + 1.8 * std::exp(-5 * time)) * std::sin(Turn * 3.5 * frequency * time);
        const double ring = std::exp(-1.5 * time) * std::sin(Turn * frequency * time + bend) +
                            0.15 * std::exp(-4 * time) * std::sin(Turn * 2.76 * frequency * time);
        out[i] += static_cast<float>(touch.strength * ring * Envelope(note, BellAttack, BellRelease, time));
    }
}

const Blown Flute{.attack = 0.07,
                  .release = 0.16,
                  .sway = 0.004,
                  .swayHertz = 5,
                  .breath = 0.05,
                  .partials = {{1, 0.3}, {0.22, 0.5}, {0.09, 0.8}, {0.025, 1.5}, {0.01, 3}}};
/// A soft bowed tone: many harmonics, none fading while the bow moves.
const Blown Strings{.attack = 0.35,
                    .release = 0.7,
                    .sway = 0.0035,
                    .swayHertz = 5.3,
                    .breath = 0.015,
                    .partials = {{1, 0}, {0.42, 0}, {0.24, 0}, {0.14, 0}, {0.08, 0}, {0.05, 0}, {0.03, 0}, {0.02, 0}}};
constexpr Plucked Lute{
    .attack = 0.006, .release = 0.9, .ringing = 1.1, .brightness = 6, .sheen = 2500, .plucked = 0.18, .body = 0};
constexpr Plucked Bass{
    .attack = 0.006, .release = 0.2, .ringing = 1.4, .brightness = 5, .sheen = 1200, .plucked = 0.3, .body = 0.45};
/// The shortest strings lose their highs the quickest, so they are touched the most gently.
constexpr Plucked Harp{
    .attack = 0.01, .release = 1.2, .ringing = 1.3, .brightness = 8, .sheen = 4000, .plucked = 0.3, .body = 0};

template <const Blown& Voice>
void Blow(const Note& note, const Touch& touch, int sampleRate, std::span<float> out) {
    PlayBlown(Voice, note, touch, sampleRate, out);
}

template <const Plucked& String>
void Pluck(const Note& note, const Touch& touch, int sampleRate, std::span<float> out) {
    PlayPlucked(String, note, touch, sampleRate, out);
}

/// The band, and where each stands in it: name, release, place, spread, whether it keeps time, its sound.
const Instrument Band[] = {
    {"flute", Flute.release, 0.05, 0, false, Blow<Flute>},
    {"lute", Lute.release, -0.3, 0, false, Pluck<Lute>},
    {"bass", Bass.release, 0, 0, true, Pluck<Bass>},
    {"bell", BellRelease, 0.4, 0, false, PlayBell},
    {"strings", Strings.release, 0, 0.12, false, Blow<Strings>},
    {"harp", Harp.release, 0.45, 0, false, Pluck<Harp>},
};

}  // namespace

const Instrument& FindInstrument(std::string_view name) {
    const auto* found = std::ranges::find(Band, name, &Instrument::name);
    if (found == std::end(Band)) throw InvalidDataException(fmt::format("There is no instrument '{}'.", name));
    return *found;
}

}  // namespace Quorvel::Authoring
