#pragma once

#include "QA/Harness/RuntimeSmoke.h"

namespace Quorvel::QA {

/// The room arrows and the classic layout's station card; in the glass layout, the drawers that replace the card.
Step VerifyV016NavigationAndSelection(RuntimeSmoke& run);

}  // namespace Quorvel::QA
