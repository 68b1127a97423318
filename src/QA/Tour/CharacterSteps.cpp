/*
 * A step that completes without awaiting anything or using its run.
 */
#include "QA/Tour/CharacterSteps.h"

namespace Quorvel::QA {

Step VerifyMasterCustomization(RuntimeSmoke&) {
    co_return;
}

}  // namespace Quorvel::QA
