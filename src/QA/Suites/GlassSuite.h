#pragma once

#include "QA/Harness/RuntimeSmoke.h"

namespace Quorvel::QA {

/// In the glass layout a tap on a station opens its drawer at once, for free, and leaves nothing behind.
Step VerifyVuruvovGlassDirectStationFlow(RuntimeSmoke& run);
/// The edge arrows walk all six rooms, and both drawers fit the display. Checks nothing in the classic layout.
Step VerifyVuruvovGlassLayout(RuntimeSmoke& run);

}  // namespace Quorvel::QA
