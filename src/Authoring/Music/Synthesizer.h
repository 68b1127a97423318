#pragma once

#include "Authoring/Music/Room.h"
#include "Authoring/Music/Score.h"

namespace Quorvel::Authoring {

/// The rate the music is played at.
inline constexpr int MusicSampleRate = 44100;

/// Plays a score into two channels that loop: whatever still rings at the end is heard at the start. Each player
/// stands in its place in a small room, and touches each note a little differently, the same way in every build. Every
/// loop comes out as loud as music under play should be, or quieter where its loudest moment would be too loud.
/// Throws InvalidDataException for an instrument that the band lacks.
StereoLoop RenderLoop(const Score& score, int sampleRate);

}  // namespace Quorvel::Authoring
