#pragma once

#include "Core/SaveState.h"

/// The steps of the opening tour: 0 not started, 1 to 6 the lessons, 7 finished.
/// Each operation returns whether it changed the state.
namespace Quorvel::Core::TutorialProgress {

inline constexpr int StepCount = 7;
inline constexpr int CompleteStep = SaveState::TourCompleteStep;

/// From step 0 to the first lesson.
bool Start(SaveState& state);
/// To the next lesson, but never past the last.
bool Advance(SaveState& state);
/// From the last lesson to the end: opens the shop and grants the looks earned so far.
bool Finish(SaveState& state);
/// Ends a replayed tour. A first tour cannot be skipped, since only finishing it opens the shop.
bool Skip(SaveState& state);
/// Back to step 0. An open shop stays open.
bool Replay(SaveState& state);

// The session reports play to the tour through these hooks. No lesson waits for play, so none changes anything.
bool OnTap(SaveState& state, int station);
bool OnStationOpened(SaveState& state, int station);
bool Update(SaveState& state);

}  // namespace Quorvel::Core::TutorialProgress
