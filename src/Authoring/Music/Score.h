#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Quorvel::Authoring {

struct Note {
    double start = 0;   // Seconds.
    double length = 0;  // Seconds.
    double frequency = 0;
};

struct Voice {
    std::string instrument;
    double level = 1;
    std::vector<Note> notes;
};

struct Score {
    double seconds = 0;
    std::vector<Voice> voices;
};

/// Reads the notation that the score under assets/Audio explains. Throws InvalidDataException for a word it does
/// not know, a bar that does not add up, or voices of different lengths.
Score ParseScore(std::string_view text);

}  // namespace Quorvel::Authoring
