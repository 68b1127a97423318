#pragma once

#include <span>
#include <string_view>

#include "Authoring/Music/Score.h"

namespace Quorvel::Authoring {

/// How one note of an instrument sounds, with what it takes from the player's hand.
struct Touch {
    double strength = 1;  ///< How hard the note is played, about 1.
    double detune = 0;    ///< In semitones.
    unsigned seed = 0;    ///< Picks the grain of the noise a note starts with.
};

struct Instrument {
    std::string_view name;
    double release;  ///< Seconds it rings on after the note.
    double pan;      ///< From -1, left, to 1, right.
    double spread;   ///< Semitones between a left and a right player of the same part; 0 for one player.
    bool keepsTime;  ///< Never comes in late.
    /// Writes the note into `out`, which is as long as the note and its release.
    void (*play)(const Note& note, const Touch& touch, int sampleRate, std::span<float> out);
};

/// Throws InvalidDataException for a name the band does not know.
const Instrument& FindInstrument(std::string_view name);

}  // namespace Quorvel::Authoring
