#pragma once

#include "QA/Harness/RuntimeSmoke.h"

namespace Quorvel::QA {

/// Which milestones reach the notice card, where it sits, what clears it and where it leads. Needs a fresh open shop.
Step V015VerifyNotices(RuntimeSmoke& run);
/// Takes every card off the screen, if there is one that shows cards.
void ClearNotices(const RuntimeSmoke& run);

}  // namespace Quorvel::QA
