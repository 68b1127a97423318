/*
 * Turns the notation into a Score in one pass over its words, split at white space. ScoreReader
 * keeps a running beat for the voice being read: notes take their start from it, and bar lines and
 * the end of a voice are checked against it. The first voice sets the score's length, which the
 * later ones must match.
 */
#include "Authoring/Music/Score.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>
#include <sstream>

#include "Base/Errors.h"

namespace Quorvel::Authoring {
namespace {

double PositiveNumber(std::string_view word) {
    double number = 0;
    const char* end = std::from_chars(word.data(), word.data() + word.size(), number).ptr;
    // An empty word, as NextWord gives at the end of the text, leaves the number at 0 and is
    // refused here; so is NaN, for which `> 0` is false.
    if (end != word.data() + word.size() || !(number > 0)) {
        throw InvalidDataException(fmt::format("The score has '{}' where a positive number belongs.", word));
    }
    return number;
}

/// From a name such as "F#4", in equal temperament around A4 = 440 Hz.
double Frequency(std::string_view name) {
    // A letter's place is its semitone above C, with spaces for the sharps. F#4 is 5 + 1 + 12 * 4
    // = 54, three below A4 at 9 + 48 = 57, so about 370 Hz.
    constexpr std::string_view Semitones = "C D EF G A B";
    const bool sharp = name.size() == 3 && name[1] == '#';
    if (name.size() != (sharp ? 3u : 2u) || name[0] < 'A' || name[0] > 'G' || name.back() < '0' || name.back() > '9') {
        throw InvalidDataException(fmt::format("The score has '{}' where a note belongs.", name));
    }
    const int semitone = static_cast<int>(Semitones.find(name[0])) + (sharp ? 1 : 0) + 12 * (name.back() - '0');
    constexpr int A4 = 57;
    return 440 * std::exp2((semitone - A4) / 12.0);
}

class ScoreReader {
public:
    explicit ScoreReader(std::string_view text) : words_(std::string(text)) {}

    Score Read() {
        for (std::string word; words_ >> word;) {
            if (word.starts_with('#')) {
                std::getline(words_, word);
            } else if (word == "tempo") {
                secondsPerBeat_ = 60 / PositiveNumber(NextWord());
            } else if (word == "bar") {
                beatsPerBar_ = PositiveNumber(NextWord());
            } else if (word == "voice") {
                BeginVoice();
            } else if (word == "|") {
                CloseBar();
            } else {
                AddNote(word);
            }
        }
        EndVoice();
        return score_;
    }

private:
    std::string NextWord() {
        std::string word;
        words_ >> word;
        return word;
    }

    Voice& CurrentVoice() {
        if (score_.voices.empty()) throw InvalidDataException("The score must begin with a voice.");
        return score_.voices.back();
    }

    void BeginVoice() {
        if (!score_.voices.empty()) EndVoice();
        Voice& voice = score_.voices.emplace_back();
        voice.instrument = NextWord();
        voice.level = PositiveNumber(NextWord());
        usualBeats_ = PositiveNumber(NextWord());
        beat_ = 0;
        bars_ = 0;
    }

    void EndVoice() {
        // The first voice sets the length, so only later ones can differ from it. With no voice at
        // all, CurrentVoice throws.
        if (score_.voices.size() == 1) score_.seconds = beat_ * secondsPerBeat_;
        if (const Voice& voice = CurrentVoice(); beat_ == 0 || score_.seconds != beat_ * secondsPerBeat_) {
            throw InvalidDataException(fmt::format("The {} does not play for the whole score.", voice.instrument));
        }
    }

    void CloseBar() {
        // Counted from the voice's start: with four beats to a bar, the third bar line has to fall
        // on beat 12.
        if (beat_ != ++bars_ * beatsPerBar_) {
            throw InvalidDataException(
                fmt::format("Bar {} of the {} does not add up.", bars_, CurrentVoice().instrument));
        }
    }

    void AddNote(std::string_view word) {
        const std::size_t colon = word.find(':');
        const std::string_view name = word.substr(0, colon);
        const double beats = colon == std::string_view::npos ? usualBeats_ : PositiveNumber(word.substr(colon + 1));
        // A rest adds no note but still moves the beat on. With half a second to a beat, "A4:2" on
        // beat 4 starts at 2 s and lasts 1 s.
        if (name != "-")
            CurrentVoice().notes.push_back({beat_ * secondsPerBeat_, beats * secondsPerBeat_, Frequency(name)});
        beat_ += beats;
    }

    std::istringstream words_;
    Score score_;
    double secondsPerBeat_ = 1;
    double beatsPerBar_ = 4;
    double usualBeats_ = 1;
    double beat_ = 0;
    int bars_ = 0;
};

}  // namespace

Score ParseScore(std::string_view text) {
    return ScoreReader(text).Read();
}

}  // namespace Quorvel::Authoring
