#include "Authoring/Music/Synthesizer.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

#include "Authoring/Art/Easel.h"
#include "Authoring/Music/Instruments.h"
#include "Base/Math.h"

namespace Quorvel::Authoring {
namespace {

/// How loud a loop is brought to, as the root of its mean square: -20 dB of full scale, for music heard under play.
constexpr double Loudness = 0.1;
/// The loudest a sample may be, whatever the loudness.
constexpr float Peak = 0.85f;
/// How much a note's strength may differ from the next, either way.
constexpr double Unevenness = 0.08;
/// The most that a player comes in late, in seconds.
constexpr double Lateness = 0.006;
/// How far to either side of its place each of a doubled part's two players stands.
constexpr double PlayersApart = 0.6;

/// One player of a part, at `pan`.
struct Player {
    double pan;
    double detune;
    double share;
};

/// The two gains that put a sound at `pan` without making it louder or softer there.
std::pair<float, float> Gains(double pan) {
    const double angle = (pan + 1) * std::numbers::pi / 4;
    return {static_cast<float>(std::cos(angle)), static_cast<float>(std::sin(angle))};
}

void Play(const Voice& voice, int part, int sampleRate, StereoLoop& loop) {
    const Instrument& instrument = FindInstrument(voice.instrument);
    std::vector<Player> players{{instrument.pan, 0, 1}};
    if (instrument.spread > 0) {
        players = {{instrument.pan - PlayersApart, instrument.spread / 2, 0.5},
                   {instrument.pan + PlayersApart, -instrument.spread / 2, 0.5}};
    }
    const std::size_t frames = loop.left.size();
    std::vector<float> sound;
    for (int index = 0; const Note& note : voice.notes) {
        for (int seat = 0; const Player& player : players) {
            // Every player of every part has its own unevenness.
            const int salt = part * 8 + seat++;
            const Touch touch{1 + Unevenness * (Scatter(index, salt, 201) - 100) / 100.0, player.detune,
                              static_cast<unsigned>(index * 31 + salt)};
            const double late = instrument.keepsTime ? 0 : Lateness * Scatter(index, salt + 4, 101) / 100.0;
            sound.assign(static_cast<std::size_t>(RoundToInt((note.length + instrument.release) * sampleRate)), 0);
            instrument.play(note, touch, sampleRate, sound);

            const auto [left, right] = Gains(player.pan);
            const auto first = static_cast<std::size_t>(RoundToInt((note.start + late) * sampleRate));
            const auto level = static_cast<float>(voice.level * player.share);
            for (std::size_t i = 0; i < sound.size(); ++i) {
                const std::size_t at = (first + i) % frames;
                loop.left[at] += level * left * sound[i];
                loop.right[at] += level * right * sound[i];
            }
        }
        ++index;
    }
}

/// Brings the loop to `Loudness`, or less where its loudest sample would pass `Peak`.
void Normalize(StereoLoop& loop) {
    float loudest = 0;
    double squares = 0;
    for (const auto* channel : {&loop.left, &loop.right}) {
        for (const float sample : *channel) {
            loudest = std::max(loudest, std::abs(sample));
            squares += static_cast<double>(sample) * sample;
        }
    }
    if (loudest == 0) return;
    const double meanSquare = squares / static_cast<double>(2 * loop.left.size());
    const auto gain =
        static_cast<float>(std::min(Loudness / std::sqrt(meanSquare), Peak / static_cast<double>(loudest)));
    for (auto* channel : {&loop.left, &loop.right}) {
        for (float& sample : *channel) sample *= gain;
    }
}

}  // namespace

StereoLoop RenderLoop(const Score& score, int sampleRate) {
    const auto frames = static_cast<std::size_t>(RoundToInt(score.seconds * sampleRate));
    StereoLoop loop{std::vector<float>(frames), std::vector<float>(frames)};
    if (frames == 0) return loop;
    for (int part = 0; const Voice& voice : score.voices) Play(voice, part++, sampleRate, loop);
    AddRoom(loop, sampleRate);
    Normalize(loop);
    return loop;
}

}  // namespace Quorvel::Authoring
