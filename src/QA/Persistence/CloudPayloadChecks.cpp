/*
 * Defines a check that takes the run and does nothing.
 */
#include "QA/Persistence/CloudPayloadChecks.h"

namespace Quorvel::QA {

void CheckCloudPayloadBoundary(RuntimeSmoke&) {}

}  // namespace Quorvel::QA
