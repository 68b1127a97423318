#pragma once

#include "QA/Harness/RuntimeSmoke.h"

namespace Quorvel::QA {

/// Going back and forth between the title menu and an unopened shop changes nothing.
Step VerifyRepeatedSceneNavigation(RuntimeSmoke& run);
/// Visits every destination of a fresh title menu, and ends on the shop's welcome card.
Step VerifyMainMenu(RuntimeSmoke& run);
/// An established shop comes through a visit to the title menu untouched.
Step VerifyMainMenuResume(RuntimeSmoke& run);

}  // namespace Quorvel::QA
