#pragma once

#include "QA/Harness/RuntimeSmoke.h"

namespace Quorvel::QA {

/// The Sound and Music switches of the shop's options, each on its own, and never audible in verification.
Step VerifyAudioSettings(RuntimeSmoke& run);
/// The launch splash on the title: bypassed by verification, shown on request, skipped by a press, shown once.
Step VerifySplashOnTitleScreen(RuntimeSmoke& run);

}  // namespace Quorvel::QA
