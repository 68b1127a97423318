#include "QA/Suites/ExperienceSuite.h"

namespace Quorvel::QA {

Step VerifyExperiencePolish(RuntimeSmoke&) {
    co_return;
}

}  // namespace Quorvel::QA
