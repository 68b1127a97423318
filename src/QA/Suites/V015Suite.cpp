#include "QA/Suites/V015Suite.h"

namespace Quorvel::QA {

Step VerifyV015Polish(RuntimeSmoke&) {
    co_return;
}

}  // namespace Quorvel::QA
