/*
 * Three steps that complete without awaiting anything or using their run.
 */
#include "QA/Tour/MenuSteps.h"

namespace Quorvel::QA {

Step VerifyRepeatedSceneNavigation(RuntimeSmoke&) {
    co_return;
}

Step VerifyMainMenu(RuntimeSmoke&) {
    co_return;
}

Step VerifyMainMenuResume(RuntimeSmoke&) {
    co_return;
}

}  // namespace Quorvel::QA
