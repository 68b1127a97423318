/*
 * Moves the tour's step counter in the saved state. Each function that moves it checks the current
 * step before writing, so a call out of turn returns false and changes nothing.
 */
#include "Core/TutorialProgress.h"

#include "Core/Economy.h"

namespace Quorvel::Core::TutorialProgress {
namespace {

constexpr int NotStarted = 0;
constexpr int FirstLesson = 1;
constexpr int LastLesson = CompleteStep - 1;

}  // namespace

bool Start(SaveState& state) {
    if (state.tutorialStep != NotStarted) return false;
    state.tutorialStep = FirstLesson;
    return true;
}

bool Advance(SaveState& state) {
    // Refuses on the last lesson, because only `Finish` leaves it with the shop opened and the
    // rewards granted.
    if (state.tutorialStep < FirstLesson || state.tutorialStep >= LastLesson) return false;
    ++state.tutorialStep;
    return true;
}

bool Finish(SaveState& state) {
    if (state.tutorialStep != LastLesson) return false;
    state.tutorialStep = CompleteStep;
    state.shopOpened = true;
    Economy::GrantCustomizationRewards(state);
    return true;
}

bool Skip(SaveState& state) {
    // An open shop allows this from any unfinished step, including step 0 right after `Replay`.
    if (!state.shopOpened || state.tutorialStep == CompleteStep) return false;
    state.tutorialStep = CompleteStep;
    return true;
}

bool Replay(SaveState& state) {
    if (state.tutorialStep == NotStarted) return false;
    state.tutorialStep = NotStarted;
    return true;
}

bool OnTap(SaveState&, int) {
    return false;
}

bool OnStationOpened(SaveState&, int) {
    return false;
}

bool Update(SaveState&) {
    return false;
}

}  // namespace Quorvel::Core::TutorialProgress
