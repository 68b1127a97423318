#pragma once

#include "Core/Economy.h"
#include "QA/Harness/RuntimeSmoke.h"

namespace Quorvel::QA {

/// A shop that has sold its way to every product of the first market, branch by branch.
Core::Economy EarnCatalogue(RuntimeSmoke& run);
/// Each family of products beyond the potions, in its own room, producing.
Step VisitFamilies(RuntimeSmoke& run);

}  // namespace Quorvel::QA
