#pragma once

#include <vector>

#include "Authoring/Music/Score.h"

namespace Quorvel::Authoring {

/// Plays a score into mono samples that loop: whatever still rings at the end is heard at the start.
/// Throws InvalidDataException for an instrument other than flute, lute, bass or bell.
std::vector<float> RenderLoop(const Score& score, int sampleRate);

}  // namespace Quorvel::Authoring
