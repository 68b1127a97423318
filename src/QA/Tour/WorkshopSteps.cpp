/*
 * A step that completes without awaiting anything or using its run.
 */
#include "QA/Tour/WorkshopSteps.h"

namespace Quorvel::QA {

Step VerifyWorkshops(RuntimeSmoke&) {
    co_return;
}

}  // namespace Quorvel::QA
