#include "QA/Suites/V017Suite.h"

namespace Quorvel::QA {

Step VerifyV017ProgressionAndMenus(RuntimeSmoke&) {
    co_return;
}

}  // namespace Quorvel::QA
