/*
 * A step that completes without awaiting anything or using its run.
 */
#include "QA/Tour/TutorialSteps.h"

namespace Quorvel::QA {

Step VerifyTutorial(RuntimeSmoke&) {
    co_return;
}

}  // namespace Quorvel::QA
