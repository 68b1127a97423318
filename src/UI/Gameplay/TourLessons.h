#pragma once

#include <string>

// What the guided tour says. A shop that is already open is replaying it.

namespace Quorvel::UI::TourLessons {

/// The step at which the player opens the shop; the numbered lessons come before it.
inline constexpr int LastStep = 6;

const char* WelcomeIntro(bool shopOpen);
const char* WelcomePromise(bool shopOpen);
std::string StepLabel(int step, bool shopOpen);
/// A heading and two lines, for a step from 1 to `LastStep`.
const char* Instruction(int step, bool shopOpen, bool glassLayout);
/// Leaves the heading on its own line and runs the rest together, for a box too narrow for the lines as written.
std::string Reflow(std::string instruction);

}  // namespace Quorvel::UI::TourLessons
