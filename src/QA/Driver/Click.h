#pragma once

#include <string>

#include "QA/Harness/RuntimeSmoke.h"

namespace Quorvel::QA {

/// Whether the one save that a click makes is to fail.
enum class SaveOutcome { Succeeds, Fails };

/// The one way the run presses a control: it proves that a player's pointer would reach the active button of that
/// name, clicks it, and waits until drawers and scenes have settled.
Step Click(RuntimeSmoke& run, std::string name, SaveOutcome save = SaveOutcome::Succeeds);

/// Does what the back key does, and lets a frame pass.
Step PressBack(RuntimeSmoke& run);

/// Closes the open popup, if there is one, by its own button.
Step ClosePopup(RuntimeSmoke& run);

}  // namespace Quorvel::QA
