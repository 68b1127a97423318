#pragma once

#include <vector>

namespace Quorvel::Authoring {

/// A loop of two channels, a sample of each for every frame.
struct StereoLoop {
    std::vector<float> left;
    std::vector<float> right;

    /// Left and right by turns, as a clip keeps them.
    std::vector<float> Interleaved() const;
};

/// Adds a small room's answer to the loop: a few early reflections off its near walls, then a short, soft tail.
/// The tail runs twice round the loop and only the second round is kept, so the end rings on into the start.
void AddRoom(StereoLoop& loop, int sampleRate);

}  // namespace Quorvel::Authoring
